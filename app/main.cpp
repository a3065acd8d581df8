#include "app/UpdaterApp.h"

// The one application object; the class library's entry point runs it.
CUpdaterApp theApp;
