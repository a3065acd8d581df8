#pragma once
// Where the FM block and the speed-dial numbers of each model travel: the
// writers send them this way and recognition reads them back from the same
// place, so a saved value is still there after the next recognition.

enum class FmPath {
    TwoChannel,     // item 0x15 on the second unit
    OneChannel,     // item 0x15
    ReportChannel,  // item 0x08 on the 62-byte channel
    Item44,         // item 0x44, after the state query
    ShortBlock,     // item 0x15 with presets 1 to 6 only
    Chip,           // persistent-store key 0x029F
};
FmPath FmPathOf(int model);

enum class SpeedDialPath {
    TwoChannel,     // items 0x5A-0x5C on the first unit
    OneChannel,     // items 0x5A-0x5C
    TimedReport,    // items 0x05-0x07 on the 62-byte channel, answered in a time limit
    NothingToSend,
    TableReport,    // items 0x05-0x07 on the 62-byte channel
    StatusFirst,    // items 0x37-0x39, after the state query
    Chip,           // persistent-store keys 0x2280-0x2282
};
SpeedDialPath SpeedDialPathOf(int model);
