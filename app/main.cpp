#include "app/UpdaterApp.h"

// The one application object.
CUpdaterApp theApp;

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) { return AfxWinMain(instance); }
