/*
 * The application object; its start-up runs the main dialog modally.
 */
#pragma once
#include "framework/App.h"

class CUpdaterApp : public CWinApp {
public:
    BOOL InitInstance() override;
};
