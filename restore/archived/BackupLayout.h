#pragma once
// Which part of the backup view shows an archived settings page: which of
// the six label rows, or the list.
class CDeviceRecord;

struct BackupLayout {
    int rows = 0;        // bit n - 1 set: label row n is kept
    bool list = false;   // the list in place of the label rows
};

// For the target model, the kind of the archived settings page shown
// (1 Basic, 2 Speed Dial, 3 FM Radio, 0 none) and the archived firmware.
// A model in no layout group keeps nothing.
BackupLayout GetBackupLayout(int targetModel, int pageKind, const CDeviceRecord& archived);
