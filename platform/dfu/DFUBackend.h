#pragma once
// What lies below the DFU engine: something that can list the maker's devices
// on USB, open their persistent store and carry a DFU run. With no backend
// set the engine finds no device.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dfu {

class Backend {
public:
    virtual ~Backend() = default;
    // Device names as the engine lists them ("\\?\usb#vid_xxxx&pid_xxxx#serial#{...}").
    virtual std::vector<std::wstring> DeviceNames() = 0;
    // The calls below receive names in canonical form (lower case, "\\?\" prefix).
    virtual bool Connect(const std::wstring& name) = 0;
    virtual bool GetPS(const std::wstring& name, uint16_t key, uint8_t* value, uint16_t length) = 0;
    virtual bool SetPS(const std::wstring& name, uint16_t key, const uint8_t* value, uint16_t length) = 0;
    virtual bool IsInDfuMode(const std::wstring& name) = 0;
    // DFU steps, run on the engine's thread; each returns a DFUEngine::ResultCode.
    virtual int Reconfigure(const std::wstring& name) = 0;
    virtual int Download(const std::wstring& name, const std::vector<uint8_t>& image,
                         const std::function<void(int percent)>& progress) = 0;
    virtual int Manifest(const std::wstring& name) = 0;
};

// Puts a backend in place (nullptr: none); the caller keeps it alive while set.
void SetBackend(Backend* backend);

}  // namespace dfu
