#pragma once
// The six label/value pairs of the backup view: what the archived settings
// say for the target model, the settings page on show and the archived
// firmware.
class CDialogFirmwareRestore;

// Writes the pairs of the model's layout for the page kind (1 Basic, 2 Speed
// Dial, 3 FM Radio, any other value as the layout says) and returns the pairs
// written, as bits (pair n: bit n - 1). A model in no layout writes nothing.
int WriteArchivedLabelRows(CDialogFirmwareRestore& page, int targetModel, int pageKind, int uiLanguage);
