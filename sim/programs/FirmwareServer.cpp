// The local firmware server as a program: FirmwareServer <folder> [port].
// Prints its base URL and serves until its standard input closes.
#include <cstdio>
#include <cstdlib>
#include "sim/FirmwareServer.h"
#include <shellapi.h>

int main() {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count < 2) {
        printf("usage: FirmwareServer <folder> [port]\n");
        return 2;
    }
    sim::FirmwareServer server(args[1], count > 2 ? static_cast<unsigned short>(_wtoi(args[2])) : 0);
    if (!server.IsListening()) {
        printf("cannot listen on 127.0.0.1\n");
        return 1;
    }
    printf("%ls\n", server.BaseUrl().c_str());
    fflush(stdout);
    while (getchar() != EOF) {
    }
    return 0;
}
