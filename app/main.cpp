#include "app/UpdaterApp.h"
#include "framework/SystemLibraries.h"

// The one application object.
CUpdaterApp theApp;

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
    // Before anything loads a library by name.
    SearchSystemFolderForLibraries();
    return AfxWinMain(instance);
}
