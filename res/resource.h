/*
 * Gives a number to every dialog template, bitmap, icon, control, menu command, timer and private
 * window message of the program, grouped by the window that uses each one. The numbers live in
 * separate Win32 spaces. Resources are found by type and id, control ids by the dialog that holds
 * them, timer ids by the window that set them, and commands by their WM_COMMAND id. A number
 * repeated across groups therefore meets itself only when both uses fall into one such space.
 */
#pragma once
// Every resource, control, menu command, timer and message id of the program.

// Dialog templates
#define IDD_UPDATER_DIALOG              102
// IDB_LOGO (186) and IDB_HELP_QUESTION (188) reuse the numbers of IDD_FIRMWARE_RESTORE and
// IDD_NEW_UPDATE_FOUND; they stay apart because bitmaps and dialogs are loaded under different
// resource types.
#define IDD_DEVICE_SELECTION            182
#define IDD_DEVICE_RECOGNITION          183
#define IDD_FIRMWARE_UPDATE             185
#define IDD_FIRMWARE_RESTORE            186
#define IDD_DEVICE_SETTING              187
#define IDD_DEVICE_SETTING_SECOND       189
#define IDD_SPEED_DIAL                  193
#define IDD_MESSAGE_BOX                 184

// Icon
#define IDR_MAINFRAME                   128

// Controls of the main window
#define IDC_PIC_BACKGROUND              1001
// Main-window controls run from 1001 to 1027, skipping 1005 and 1026. The page ids below reuse
// this range (IDC_FR_TITLE is 1012, like IDC_STATIC_PAGE_TITLE), so a page control must be fetched
// through the page's own window, not through the main window.
#define IDC_PIC_MODEL                   1002
#define IDC_STATIC_DEVICE_NAME          1003
#define IDC_STATIC_DEVICE_VERSION       1004
#define IDC_BTN_ABOUT                   1006
#define IDC_BTN_WELCOME                 1007
#define IDC_BTN_DEVICE_RECOGNITION      1008
#define IDC_BTN_FIRMWARE_UPDATE         1009
#define IDC_BTN_FIRMWARE_RESTORE        1010
#define IDC_BTN_DEVICE_SETTING          1011
#define IDC_STATIC_PAGE_TITLE           1012
#define IDC_STATIC_GUIDE_BOX            1013
#define IDC_STATIC_PAGE_FRAME           1014
#define IDC_BTN_GUIDE_DETAILS           1015
#define IDC_STATIC_GUIDE_TEXT           1016
#define IDC_BTN_BACK                    1017
#define IDC_BTN_NEXT                    1018
#define IDC_BTN_ACTION                  1019
#define IDC_BTN_TO_FIRMWARE_UPDATE      1020
#define IDC_PROGRESS                    1021
#define IDC_STATIC_PERCENT_SIGN         1022
#define IDC_STATIC_PERCENT              1023
#define IDC_BTN_TO_FIRMWARE_RESTORE     1024
// 1025 is also IDC_MESSAGE_PICTURE, IDC_ABOUT_PICTURE, IDC_NEW_UPDATE_PICTURE and IDC_FR_LABEL5,
// and 1027 is also IDC_FIRMWARE_TO_UPDATE; these ids stay distinct only while each sits in a
// different dialog.
#define IDC_BTN_TAB1                    1025
#define IDC_BTN_TAB2                    1027
#define IDC_PIC_LANGUAGE_FLAG           1166
#define IDC_LIST_PAGES                  1171

// Controls of the message box
#define IDC_MESSAGE_PICTURE             1025
// The question dialog reuses this pair: IDC_NEW_UPDATE_PICTURE and IDC_NEW_UPDATE_QUESTION are the
// same 1025 and 1026.
#define IDC_MESSAGE_TEXT                1026

// Controls of the firmware update page
#define IDC_FIRMWARE_TO_UPDATE          1027
#define IDC_FIRMWARE_FILE_PATH          1028
#define IDC_FIRMWARE_BROWSE             1029
#define IDC_FIRMWARE_LATEST_VERSION     1030
#define IDC_FIRMWARE_DOWNLOAD           1031
#define IDC_FIRMWARE_VOICE_LIST         1032
#define IDC_FIRMWARE_VOICE_LABEL        1035
#define IDC_FIRMWARE_INSTRUCTION        1207
// Timers of the firmware update page
#define IDT_FW_CHECK                    201
// The restore page's IDT_FW_RESTORE_CHECK takes 202, the gap between these numbers. Timer ids are
// kept per window, so each only has to differ from the other timers set on that same window.
#define IDT_FW_PROGRESS                 203
#define IDT_FW_FINISH                   205
#define IDT_FW_DOWNLOAD                 206
// One queued DFU engine callback waits for the page (WM_USER+1 is DM_SETDEFID)
#define WM_USER_CALLBACK                (WM_APP + 1)
// A firmware worker completed its conversation: the page arms IDT_FW_FINISH
#define WM_FIRMWARE_WORKER_DONE         (WM_APP + 2)

// Controls and timer of the firmware restore page
#define IDC_FR_TITLE                    1012
#define IDC_FR_VERSION_LABEL            1013
#define IDC_FR_VERSION                  1014
#define IDC_FR_DATE_LABEL               1015
#define IDC_FR_DATE                     1016
// The label and value ids go in step, label n at 1015 + 2n and value n at 1016 + 2n, so label 3 is
// 1021 and value 3 is 1022.
#define IDC_FR_LABEL1                   1017
#define IDC_FR_VALUE1                   1018
#define IDC_FR_LABEL2                   1019
#define IDC_FR_VALUE2                   1020
#define IDC_FR_LABEL3                   1021
#define IDC_FR_VALUE3                   1022
#define IDC_FR_LABEL4                   1023
#define IDC_FR_VALUE4                   1024
#define IDC_FR_LABEL5                   1025
#define IDC_FR_VALUE5                   1026
#define IDC_FR_LABEL6                   1027
#define IDC_FR_VALUE6                   1028
#define IDC_FR_VOICE_LIST               1034
#define IDC_FR_VOICE_LABEL              1167
#define IDC_FR_BACKUP_LIST              1202
#define IDT_FW_RESTORE_CHECK            202

// The new-firmware question
#define IDD_NEW_UPDATE_FOUND            188
#define IDB_LOGO                        186
// The version labels and values reuse 1027 to 1030 from the firmware update page, and the voice
// list reuses 1032.
#define IDC_NEW_UPDATE_PICTURE          1025
#define IDC_NEW_UPDATE_QUESTION         1026
#define IDC_NEW_UPDATE_CURRENT_LABEL    1027
#define IDC_NEW_UPDATE_NEW_LABEL        1028
#define IDC_NEW_UPDATE_CURRENT_VERSION  1029
#define IDC_NEW_UPDATE_NEW_VERSION      1030
#define IDC_NEW_UPDATE_VOICE_LIST       1032
#define IDC_NEW_UPDATE_VOICE_LABEL      1168

// Controls of the device recognition page (recognition)
#define IDC_RECOGNITION_INSTRUCTIONS    1024
#define IDC_RECOGNITION_NOTE            1184
#define IDC_RECOGNITION_BUTTON1         1203
#define IDC_RECOGNITION_BUTTON2         1204
#define IDC_RECOGNITION_RICH_EDIT       1206
#define IDC_RECOGNITION_EDIT            1215
// Timers of the main window
#define TIMER_FIRST_PAGE                1

// Artwork: about box, language chooser, context menu, message-box buttons
#define IDD_ABOUTBOX                    100
// This id is looked up in the string table, so its 101 does not meet IDT_UPDATE_CHECK, which is
// also 101.
#define IDS_ABOUTBOX                    101
#define IDD_LANGUAGE                    190
#define IDR_CONTEXT_MENU                191
// windows.h gives 1 and 2 to IDOK and IDCANCEL and gives 3 to IDABORT, so this button's WM_COMMAND
// id compares equal to IDABORT.
#define IDC_MESSAGE_THIRD               3
#define IDC_ABOUT_TITLE                 1018
#define IDC_ABOUT_RIGHTS                1019
#define IDC_ABOUT_PICTURE               1025
#define IDC_LANGUAGE_GROUP              1143
// Menu commands start at 32778, far above every IDC_ control id except IDC_ABOUT_HELP, so a
// WM_COMMAND handler can tell a menu command from a control by its id alone.
#define ID_MENU_DIAGNOSTIC_LOG          32778
#define ID_MENU_ABOUT                   32780
#define ID_MENU_LANGUAGE                32783
#define ID_MENU_CLOSE                   32784
#define IDC_ABOUT_HELP                  57670

// Selection page and program update check (server)
#define IDB_SELECTION_START             341
#define IDC_BTN_START                   1032
#define IDC_BTN_MODEL_FIRST             1033
// These share 101 and 102 with IDS_ABOUTBOX and IDD_UPDATER_DIALOG without meeting them, because
// timer ids form a space of their own.
#define IDT_UPDATE_CHECK                101
#define IDT_UPDATE_DOWNLOAD             102

// Settings grid: the help picture, the option-button pictures, and the timer
// that follows the drop button's pressed look on the grid window
#define IDB_HELP_QUESTION               188
#define IDB_OPTION_BUTTONS              303
// Unlike the other timers this id is written in hex; it only has to differ from the other timers
// set on the grid window.
#define IDT_DROP_BUTTON_FOLLOW_UP       0x6104

// Controls of the basic settings page
#define IDC_DS_DEFAULT                  1035
// The settings block runs from 1035 to 1100, but the ids of one option are not always together:
// the Quietra label is 1082, while its help, enable and disable buttons are 1093 to 1095. The
// motion and overlay lists sit apart at 1182 and 1183.
#define IDC_DS_CANCEL                   1036
#define IDC_DS_VOX_PHONE_LABEL          1037
#define IDC_DS_VOX_PHONE_ENABLE         1038
#define IDC_DS_VOX_PHONE_DISABLE        1039
#define IDC_DS_VOX_INTERCOM_LABEL       1040
#define IDC_DS_VOX_INTERCOM_ENABLE      1041
#define IDC_DS_VOX_INTERCOM_DISABLE     1042
#define IDC_DS_EDR_LABEL                1043
#define IDC_DS_EDR_HELP                 1044
#define IDC_DS_EDR_ENABLE               1045
#define IDC_DS_EDR_DISABLE              1046
#define IDC_DS_EDR_NOTE                 1047
#define IDC_DS_PLC_LABEL                1048
#define IDC_DS_PLC_HELP                 1049
#define IDC_DS_PLC_ENABLE               1050
#define IDC_DS_PLC_DISABLE              1051
#define IDC_DS_HQ_A2DP_LABEL            1052
#define IDC_DS_HQ_A2DP_HELP             1053
#define IDC_DS_HQ_A2DP_ENABLE           1054
#define IDC_DS_HQ_A2DP_DISABLE          1055
#define IDC_DS_MIC_BOOST_LABEL          1056
#define IDC_DS_MIC_BOOST_HELP           1057
#define IDC_DS_MIC_BOOST_ENABLE         1058
#define IDC_DS_MIC_BOOST_DISABLE        1059
#define IDC_DS_RADIO_GAIN_LABEL         1060
#define IDC_DS_RADIO_GAIN_HELP          1061
#define IDC_DS_RADIO_GAIN_LOW           1062
#define IDC_DS_RADIO_GAIN_MEDIUM        1063
#define IDC_DS_RADIO_GAIN_HIGH          1064
#define IDC_DS_TIMEOUT_LABEL            1065
#define IDC_DS_TIMEOUT_HELP             1066
#define IDC_DS_TIMEOUT_EDIT             1067
#define IDC_DS_TIMEOUT_SPIN             1068
#define IDC_DS_RESTART_NOTE             1069
#define IDC_DS_TIMEOUT_RANGE            1070
#define IDC_DS_AUDIO_BOOST_LABEL        1071
#define IDC_DS_AUDIO_BOOST_HELP         1072
#define IDC_DS_AUDIO_BOOST_ENABLE       1073
#define IDC_DS_AUDIO_BOOST_DISABLE      1074
#define IDC_DS_NOTE_DETAILS             1075
#define IDC_DS_SIDETONE_LABEL           1076
#define IDC_DS_SIDETONE_HELP            1077
#define IDC_DS_SIDETONE_ENABLE          1078
#define IDC_DS_SIDETONE_DISABLE         1079
#define IDC_DS_MOTION_LABEL             1080
#define IDC_DS_MOTION_HELP              1081
#define IDC_DS_QUIETRA_LABEL            1082
#define IDC_DS_DUOFLOW_LABEL            1083
#define IDC_DS_DUOFLOW_HELP             1084
#define IDC_DS_DUOFLOW_ENABLE           1085
#define IDC_DS_DUOFLOW_DISABLE          1086
#define IDC_DS_OVERLAY_LABEL            1087
#define IDC_DS_OVERLAY_HELP             1088
#define IDC_DS_NAVIGATION_LABEL         1089
#define IDC_DS_NAVIGATION_HELP          1090
#define IDC_DS_NAVIGATION_ENABLE        1091
#define IDC_DS_NAVIGATION_DISABLE       1092
#define IDC_DS_QUIETRA_HELP             1093
#define IDC_DS_QUIETRA_ENABLE           1094
#define IDC_DS_QUIETRA_DISABLE          1095
#define IDC_DS_AGC_LABEL                1096
#define IDC_DS_AGC_HELP                 1097
#define IDC_DS_AGC_ENABLE               1098
#define IDC_DS_AGC_DISABLE              1099
#define IDC_DS_MORE_SETTINGS            1100
#define IDC_DS_MOTION_LIST              1182
#define IDC_DS_OVERLAY_LIST             1183
// The grid's 1201 sits directly below the restore page's IDC_FR_BACKUP_LIST (1202) and the
// recognition buttons (1203 and 1204).
#define IDC_DS_SETTINGS_GRID            1201

// Controls of the FM radio page
#define IDC_FM_DEFAULT                  1082
// These equal the settings page's IDC_DS_QUIETRA_LABEL (1082) and IDC_DS_DUOFLOW_LABEL (1083), and
// the RDS ids below overlap the settings block too; they stay apart only as separate dialogs.
#define IDC_FM_CANCEL                   1083
#define IDC_FM_RDS_HELP                 1084
#define IDC_FM_RDS_LABEL                1085
#define IDC_FM_RDS_DISABLE              1087
#define IDC_FM_RDS_ENABLE               1088
#define IDC_FM_PRESETS_HEADING          1112
#define IDC_FM_REGION_LABEL             1139
#define IDC_FM_NOTE                     1140
#define IDC_FM_REGION_LIST              1142
// Preset n: check box, frequency edit, hidden buddy, up-down, "MHz" label
#define IDC_FM_PRESET1_CHECK            1091
// Only the frequency edits form a run, at 1129 + (n - 1), so preset 7's edit is 1135. The check,
// buddy, spin and unit ids have no single step: preset 1's buddy is 1086 but preset 2's is 1092,
// and the checks go up by 4 except from preset 6 to preset 7, where they go up by 5. Those four
// kinds must be taken by name.
#define IDC_FM_PRESET1_FREQUENCY        1129
#define IDC_FM_PRESET1_BUDDY            1086
#define IDC_FM_PRESET1_SPIN             1090
#define IDC_FM_PRESET1_UNIT             1089
#define IDC_FM_PRESET2_CHECK            1095
#define IDC_FM_PRESET2_FREQUENCY        1130
#define IDC_FM_PRESET2_BUDDY            1092
#define IDC_FM_PRESET2_SPIN             1093
#define IDC_FM_PRESET2_UNIT             1094
#define IDC_FM_PRESET3_CHECK            1099
#define IDC_FM_PRESET3_FREQUENCY        1131
#define IDC_FM_PRESET3_BUDDY            1096
#define IDC_FM_PRESET3_SPIN             1097
#define IDC_FM_PRESET3_UNIT             1098
#define IDC_FM_PRESET4_CHECK            1103
#define IDC_FM_PRESET4_FREQUENCY        1132
#define IDC_FM_PRESET4_BUDDY            1100
#define IDC_FM_PRESET4_SPIN             1101
#define IDC_FM_PRESET4_UNIT             1102
#define IDC_FM_PRESET5_CHECK            1107
#define IDC_FM_PRESET5_FREQUENCY        1133
#define IDC_FM_PRESET5_BUDDY            1104
#define IDC_FM_PRESET5_SPIN             1105
#define IDC_FM_PRESET5_UNIT             1106
#define IDC_FM_PRESET6_CHECK            1111
#define IDC_FM_PRESET6_FREQUENCY        1134
#define IDC_FM_PRESET6_BUDDY            1108
#define IDC_FM_PRESET6_SPIN             1109
#define IDC_FM_PRESET6_UNIT             1110
// From preset 7 on, each preset's five ids shift by one against the earlier pattern, because
// IDC_FM_PRESETS_HEADING takes 1112 in between.
#define IDC_FM_PRESET7_CHECK            1116
#define IDC_FM_PRESET7_FREQUENCY        1135
#define IDC_FM_PRESET7_BUDDY            1113
#define IDC_FM_PRESET7_SPIN             1114
#define IDC_FM_PRESET7_UNIT             1115
#define IDC_FM_PRESET8_CHECK            1120
#define IDC_FM_PRESET8_FREQUENCY        1136
#define IDC_FM_PRESET8_BUDDY            1117
#define IDC_FM_PRESET8_SPIN             1118
#define IDC_FM_PRESET8_UNIT             1119
#define IDC_FM_PRESET9_CHECK            1124
#define IDC_FM_PRESET9_FREQUENCY        1137
#define IDC_FM_PRESET9_BUDDY            1121
#define IDC_FM_PRESET9_SPIN             1122
#define IDC_FM_PRESET9_UNIT             1123
#define IDC_FM_PRESET10_CHECK           1128
#define IDC_FM_PRESET10_FREQUENCY       1138
#define IDC_FM_PRESET10_BUDDY           1125
#define IDC_FM_PRESET10_SPIN            1126
#define IDC_FM_PRESET10_UNIT            1127

// Controls of the speed-dial page
#define IDC_SD_DEFAULT                  1172
// Label n sits at 1172 + 2n and number n at 1173 + 2n, so label 3 is 1178 and number 3 is 1179.
#define IDC_SD_CANCEL                   1173
#define IDC_SD_LABEL1                   1174
#define IDC_SD_NUMBER1                  1175
#define IDC_SD_LABEL2                   1176
#define IDC_SD_NUMBER2                  1177
#define IDC_SD_LABEL3                   1178
#define IDC_SD_NUMBER3                  1179
// This is the same 1140 as IDC_FM_NOTE.
#define IDC_SD_NOTE                     1140
