#pragma once
// Puts a simulator behind the program's seams: the Win32 device table, the
// clock, the DFU engine's backend and, through SetupAPI, the serial bridge.
#include "sim/Simulator.h"

namespace sim {

void Bind(Simulator& sim);
// Back to the real machine.
void Unbind();

// Binds for its lifetime.
class ScopedBinding {
public:
    explicit ScopedBinding(Simulator& sim) { Bind(sim); }
    ~ScopedBinding() { Unbind(); }
    ScopedBinding(const ScopedBinding&) = delete;
    ScopedBinding& operator=(const ScopedBinding&) = delete;
};

}  // namespace sim
