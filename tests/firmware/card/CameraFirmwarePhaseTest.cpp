// The camera phase of the 1023-byte loader family's cameras, run as the
// worker runs it against a simulated camera: what the user reads when it
// fails, what stays on the card, the camera's version, and the commands the
// camera received; and which images a 0x3233 takes.
#include <gtest/gtest.h>
#include "CardFileFaults.h"
#include "tests/firmware/ImageFixtures.h"
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include "app/TextFileWriter.h"
#include "firmware/card/CameraFirmwarePhase.h"
#include "firmware/FirmwareRoutes.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "firmware/SettingsArchive.h"
#include "sim/Binding.h"
#include "CameraUnits.h"
#include "sim/CardCamera.h"
#include "sim/FileBytes.h"
#include "sim/FirmwareImageFile.h"
#include "sim/ModelUnits.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/FileText.h"

namespace {

using fixtures::SectionData;
using fixtures::TempPath;
using sim::FaultKind;

// Runs RunCameraFirmwarePhase inside the camera worker frame against a simulator whose camera card
// is a temporary folder. Each case checks the English failure text, the warning level, the card's
// version file, the camera command log and the files left on the card. AddCamera installs a fresh
// camera per case from a setup the case can alter. Run recognises the camera, passes the image
// built by CameraImage to RunInCameraWorker, and times the phase on the simulator clock.
// FaultyCard injects card faults; HID command failures are injected into the simulator. kFailed
// prefixes every failure text the phase leaves.
constexpr wchar_t kFailed[] = L"Failed to update firmware. ";

void Put(const std::wstring& path, const std::string& text) {
    // Parent folders are created so that paths such as MISC\version.conf can be written under an
    // empty card or reader folder.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(std::filesystem::path(path), std::ios::binary) << text;
}

// Main sections 0 and 1, the camera firmware as section 2 at major.minor,
// the loader sections 3 and 4.
std::vector<uint8_t> CameraImage(int model, const std::vector<uint8_t>& cameraPart, int major, int minor) {
    sim::ImageSetup image;
    image.modelCode = model;
    image.sections = {{0, 0, SectionData(900, 1)},
                      {1, 0, SectionData(300, 2)},
                      {2, 0, cameraPart, major, minor},
                      {3, 0, SectionData(200, 4)},
                      {4, 0, SectionData(100, 5)}};
    return sim::MakeFirmwareImage(image);
}

class CameraPhase : public MainWindowFixture {
public:  // the cases reach the machine and the card folders
    // machine is declared before binding, so it already exists when binding is built from it.
    CameraPhase() : machine(1000), binding(machine) {}

    void TearDown() override {
        ::DeleteFileW(imagePath.c_str());
        std::filesystem::remove_all(card);
        std::filesystem::remove_all(reader);
        for (int model : {0x3232, 0x3240})
            ::DeleteFileW(GetSettingsArchivePath(GetProgramFolder(), model).GetString());
        MainWindowFixture::TearDown();
    }

    // A fresh camera of the model, its card at version 1.0 unless `change` says otherwise.
    void AddCamera(uint16_t model, const std::function<void(sim::CardCameraSetup&)>& change) {
        sim::Device& camera = ReplaceCamera(machine, model, unit, units, card, reader);
        // setup starts as the model's default for this card folder and camera part. change edits
        // it before InstallCardCamera, so edits such as version or showsCard take effect when the
        // camera is installed.
        setup = sim::CardCameraOf(model, card, cameraPart);
        change(setup);
        sim::InstallCardCamera(machine, camera, setup);
    }

    // The phase as the worker runs it once the frame has taken the image
    // and prepared the job on page 3; the job's texts stay for Texts().
    bool Run(int model, const std::vector<uint8_t>& image, CCardFiles& files) {
        Recognise(model, 1, 0);
        return RunInCameraWorker(main, machine, model, imagePath, image, 5, [&](CFirmwareWorkerFrame& frame) {
            // took covers only RunCameraFirmwarePhase, measured on the simulator clock, and not
            // the frame's own preparation.
            const DWORD start = machine.Now();
            const bool done = RunCameraFirmwarePhase(frame, files);
            took = machine.Now() - start;
            return done;
        });
    }

    std::vector<CString> Texts() {
        std::vector<CString> texts(UI_LANG_COUNT);
        // The result holds one text per UI language, indexed by language.
        main.m_pageFirmwareUpdate.m_job.TakeTexts(texts.data());
        return texts;
    }

    // The camera's commands in order, two hex digits each.
    std::string Commands() const {
        std::string commands;
        char hex[4];
        for (const sim::LogEntry& entry : machine.Log(sim::LogKind::Hid, unit)) {
            // request[1] is the byte logged per command. "%02X " writes three characters plus the
            // terminator, which is why hex holds four; 0x20 becomes "20 ".
            snprintf(hex, sizeof hex, "%02X ", entry.request[1]);
            commands += hex;
        }
        return commands;
    }

    bool OnCard(const std::wstring& name) const {
        // Names are joined to the card folder with a backslash, so a name may itself contain
        // subfolders.
        return ::GetFileAttributesW((card + L"\\" + name).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    // A second card in a reader, at a lower letter than the camera's.
    void ShowReader() {
        Put(reader + L"\\MISC\\version.conf", "1.0");
        // The reader's version file makes it a candidate card, so the reader case shows the phase
        // still works on the camera's own card.
        machine.ShowDrive(sim::FreeDriveLetter(), reader);
    }

    sim::Simulator machine;
    sim::ScopedBinding binding;
    std::wstring unit;
    int units = 0;
    sim::CardCameraSetup setup;
    DWORD took = 0;  // simulated time the last phase ran
    // The same part is handed to CardCameraOf and put into every image as section 2.
    const std::vector<uint8_t> cameraPart = SectionData(2100, 3);
    // These folders back the camera's card and the optional reader; TearDown deletes both after
    // each test.
    std::wstring card = TempPath(L"phase-card"), reader = TempPath(L"phase-reader");
    std::wstring imagePath = TempPath(L"camera-phase.img");
};

TEST_F(CameraPhase, CardScenarios) {
    using Change = std::function<void(sim::CardCameraSetup&)>;
    using Before = std::function<void(CameraPhase&)>;
    // Defaults for cases that neither change the camera setup nor prepare anything before the run.
    const Change none = [](sim::CardCameraSetup&) {};
    const Before nothing = [](CameraPhase&) {};
    const auto left = [](const wchar_t* name) {
        // left(name) puts a file of that name on the card before the run, as an earlier attempt
        // would have.
        return [name](CameraPhase& t) { Put(t.card + L"\\" + name, "left from an earlier attempt"); };
    };
    const auto refused = [](uint8_t command, unsigned occurrence) {
        return [=](CameraPhase& t) {
            // Makes the occurrence-th send of that command byte fail. For example, refused(0x21,
            // 2) lets the first 0x21 through and fails the second.
            t.machine.Inject({L"", sim::Channel::HidCommand, command, FaultKind::Failure, occurrence});
        };
    };
    // This is the log of a run that copies and installs: five commands. Runs that stop at the card
    // check log only the first three, "20 22 21 ".
    const std::string copied = "20 22 21 20 21 ";
    struct Case {
        const char* name;
        uint16_t model;
        Change change;
        Before before;
        int major, minor;  // the image's camera version
        CardFault fault;
        std::wstring failure;  // empty: the phase went through
        std::string version;   // the card's version file afterwards
        std::string commands;
        // Only the case where the camera keeps its old version expects the copied file to stay on
        // the card.
        bool finalLeft = false;
    };
    const Case cases[] = {
        {"0x3240 updated", 0x3240, none, nothing, 1, 1, CardFault::None, L"", "1.1", copied},
        {"0x3232 updated", 0x3232, none, nothing, 1, 1, CardFault::None, L"", "1.1", copied},
        {"card current: nothing copied", 0x3240, [](sim::CardCameraSetup& s) { s.version = "1.1"; }, nothing, 1, 1,
         CardFault::None, L"", "1.1", "20 22 21 "},
        {"1.3.0 on the card equals 1.3", 0x3240, [](sim::CardCameraSetup& s) { s.version = "1.3.0"; }, nothing, 1,
         3, CardFault::None, L"", "1.3.0", "20 22 21 "},
        {"version file unreadable: copied", 0x3240, [](sim::CardCameraSetup& s) { s.versionUnreadable = true; },
         nothing, 1, 1, CardFault::None, L"", "1.1", copied},
        {"stale part file deleted", 0x3240, none, left(L"__nw38f_firmware__.bin"), 1, 1, CardFault::None, L"", "1.1",
         copied},
        {"another camera's card in a reader", 0x3240, none, [](CameraPhase& t) { t.ShowReader(); }, 1, 1,
         CardFault::None, L"", "1.1", copied},
        {"card file of an earlier attempt", 0x3240, none, left(L"AmbaSysFW_NW38F.bin"), 1, 1, CardFault::None,
         L"Camera firmware update failed [Jq][c][4]. Try again.", "1.0", "20 22 21 "},
        {"short write", 0x3240, none, nothing, 1, 1, CardFault::ShortWrite,
         L"Cannot get status [Jq][c][3]. Try again.", "1.0", "20 22 21 "},
        {"card file does not open for its digest", 0x3240, none, nothing, 1, 1, CardFault::NotReadBack,
         L"Cannot get status [Jq][c][5]. Try again.", "1.0", "20 22 21 "},
        {"changed read-back", 0x3240, none, nothing, 1, 1, CardFault::ChangedReadBack,
         L"Cannot get status [Jq][c][6]. Try again.", "1.0", "20 22 21 "},
        {"another size", 0x3240, none, nothing, 1, 1, CardFault::OtherSize,
         L"Cannot get status [Jq][c][7]. Try again.", "1.0", "20 22 21 "},
        {"camera keeps its old version", 0x3240, [](sim::CardCameraSetup& s) { s.applies = false; }, nothing, 1, 1,
         CardFault::None, L"Camera firmware update failed [Jq][c][10]. Try again.", "1.0", "20 22 21 20 21 ", true},
        {"card never shown", 0x3240, [](sim::CardCameraSetup& s) { s.showsCard = false; }, nothing, 1, 1,
         CardFault::None, L"Check your SD Card.", "1.0", "20 22 21 "},
        {"card hidden after the install: no verdict", 0x3240,
         [](sim::CardCameraSetup& s) { s.showsCardAfterInstall = false; }, nothing, 1, 1, CardFault::None,
         L"Camera firmware update failed [Jq][c][12]. Try again.", "1.1", "20 22 21 20 21 "},
        {"card mode refused", 0x3240, none, refused(0x20, 1), 1, 1, CardFault::None,
         L"Cannot get status [Jq][C][0]. Try again.", "1.0", "20 "},
        {"state query refused", 0x3240, none, refused(0x22, 1), 1, 1, CardFault::None,
         L"Cannot get status [Jq][C][1]. Try again.", "1.0", "20 22 21 "},
        {"current card not taken back", 0x3240, [](sim::CardCameraSetup& s) { s.version = "1.1"; },
         refused(0x21, 1), 1, 1, CardFault::None, L"Cannot get status [Jq][c][2]. Try again.", "1.1", "20 22 21 21 "},
        {"camera takes its card but answers with a failure", 0x3240, none, refused(0x21, 1), 1, 1, CardFault::None,
         L"Cannot get status [Jq][c][8]. Try again.", "1.1", "20 22 21 21 "},
        {"card not shown again", 0x3240, none, refused(0x20, 2), 1, 1, CardFault::None,
         L"Cannot get status [Jq][c][9]. Try again.", "1.1", "20 22 21 20 21 "},
        {"card not taken back after the check", 0x3240, none, refused(0x21, 2), 1, 1, CardFault::None,
         L"Cannot get status [Jq][c][11]. Try again.", "1.1", "20 22 21 20 21 21 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults from the previous case are cleared, so each case fails only where its own before
        // step injects a fault.
        machine.ClearFaults();
        AddCamera(c.model, c.change);
        // This runs after AddCamera, so files and faults land on the camera this case installed.
        c.before(*this);
        FaultyCard files(c.fault);
        // The phase reports success exactly when the case expects no failure text.
        EXPECT_EQ(c.failure.empty(), Run(c.model, CameraImage(c.model, cameraPart, c.major, c.minor), files));
        const std::wstring english = Texts()[UI_LANG_ENGLISH].GetString();
        // A failure reads kFailed followed by the case's text, for example "Failed to update
        // firmware. Check your SD Card."; a success leaves an empty text.
        EXPECT_EQ(c.failure.empty() ? std::wstring() : kFailed + c.failure, english);
        EXPECT_EQ(c.failure.empty() ? FW_WARNING_NONE : FW_WARNING_FAILED, main.m_pageFirmwareUpdate.m_job.m_nWarning);
        // The version file changes to 1.1 only in cases that reach the install. A card that is
        // already current keeps its text, as "1.3.0" against image 1.3 shows.
        EXPECT_EQ(c.version, ReadWholeFile(card + L"\\MISC\\version.conf"));
        EXPECT_EQ(c.commands, Commands());
        EXPECT_EQ(c.finalLeft, OnCard(setup.finalFile));
        // The part file names of both models are checked, so neither may stay whichever model ran.
        EXPECT_FALSE(OnCard(L"__nw38f_firmware__.bin") || OnCard(L"__p6l_firmware__.bin")) << "no part file stays";
        // Case names select the extra checks: in the reader case, the reader's card must keep its
        // version and receive no firmware file.
        if (std::string(c.name).find("reader") != std::string::npos) {
            EXPECT_EQ("1.0", ReadWholeFile(reader + L"\\MISC\\version.conf")) << "the reader's card is left alone";
            EXPECT_FALSE(std::filesystem::exists(reader + L"\\AmbaSysFW_NW38F.bin"));
        }
        if (std::string(c.name).find("no verdict") != std::string::npos) {
            EXPECT_GE(took, 120000u) << "120 passes a second apart at the least";
        }
        if (std::string(c.name).find("old version") != std::string::npos) {
            EXPECT_LT(took, 200000u) << "the old version fails at the first look, not after 120 passes";
        }
    }
}

// The two failures a user meets most, word for word in every UI language.
TEST_F(CameraPhase, FailureTextsInEveryLanguage) {
    // Entry i is compared with texts[i], so both arrays follow the UI language index order and
    // have UI_LANG_COUNT entries.
    const wchar_t* const notReadable[UI_LANG_COUNT] = {
        L"Failed to update firmware. Cannot get status [Jq][c][5]. Try again.",
        L"Échec de la mise à jour du micrologiciel. Impossible d'obtenir l'état [Jq][c][5]. Réessayez.",
        L"Firmware konnte nicht aktualisiert werden. Status kann nicht abgerufen werden [Jq][c][5]. "
        L"Erneut versuchen.",
        L"Impossibile aggiornare il firmware. Impossibile ottenere lo stato [Jq][c][5]. Riprovare.",
        L"ファームウェアのアップデートに失敗しました. ステータスを取得できません [Jq][c][5]. "
        L"もう一度お試しください.",
        L"펌웨어 업데이트 실패. 상태를 가져올 수 없습니다 [Jq][c][5]. 다시 시도하세요.",
        L"Error al actualizar el firmware. No se puede obtener el estado [Jq][c][5]. Inténtelo de nuevo.",
        L"Bijwerken van firmware mislukt. Kan status niet ophalen [Jq][c][5]. Probeer het opnieuw.",
        L"Не удалось обновить прошивку. Не удается получить состояние [Jq][c][5]. Повторите попытку.",
        L"固件更新失败. 无法获取状态 [Jq][c][5]. 请重试.",
        L"Laiteohjelman päivitys epäonnistui. Tilaa ei saada [Jq][c][5]. Yritä uudelleen.",
        L"Aktualizace firmwaru se nezdařila. Nelze získat stav [Jq][c][5]. Zkuste to znovu.",
        L"Nie udało się zaktualizować oprogramowania. Nie można pobrać stanu [Jq][c][5]. Spróbuj ponownie.",
    };
    const wchar_t* const noCard[UI_LANG_COUNT] = {
        L"Failed to update firmware. Check your SD Card.",
        L"Échec de la mise à jour du micrologiciel. Vérifiez votre carte SD.",
        L"Firmware konnte nicht aktualisiert werden. Überprüfen Sie Ihre SD-Karte.",
        L"Impossibile aggiornare il firmware. Controllare la scheda SD.",
        L"ファームウェアのアップデートに失敗しました. SDカードを確認してください。",
        L"펌웨어 업데이트 실패. SD 카드를 확인하세요.",
        L"Error al actualizar el firmware. Compruebe la tarjeta SD.",
        L"Bijwerken van firmware mislukt. Controleer uw SD-kaart.",
        L"Не удалось обновить прошивку. Проверьте SD-карту.",
        L"固件更新失败. 请检查 SD 卡。",
        L"Laiteohjelman päivitys epäonnistui. Tarkista SD-kortti.",
        L"Aktualizace firmwaru se nezdařila. Zkontrolujte kartu SD.",
        L"Nie udało się zaktualizować oprogramowania. Sprawdź kartę SD.",
    };
    struct Case {
        const char* name;
        bool showsCard;
        CardFault fault;
        const wchar_t* const* texts;
    } cases[] = {
        {"card file not readable", true, CardFault::NotReadBack, notReadable},
        {"no card", false, CardFault::None, noCard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lambda reads c by reference. This holds because AddCamera calls it right away,
        // before the loop moves on.
        AddCamera(0x3240, [&](sim::CardCameraSetup& s) { s.showsCard = c.showsCard; });
        FaultyCard files(c.fault);
        // The phase fails in both cases; only the per-language texts differ.
        EXPECT_FALSE(Run(0x3240, CameraImage(0x3240, cameraPart, 1, 1), files));
        const std::vector<CString> texts = Texts();
        for (int language = 0; language < UI_LANG_COUNT; ++language)
            EXPECT_EQ(std::wstring(c.texts[language]), texts[language].GetString()) << "language " << language;
    }
}

// A 0x3233 takes the 0x3232's image from the version 1.2.3.1 in its header
// text on; the text is at most header bytes 0 to 14.
TEST(CameraImageRule, The0x3233TakesThe0x3232ImageByItsVersionText) {
    struct Case {
        const char* text;
        int imageModel;
        int target;
        bool accepted;
    } cases[] = {
        {"v1.2.3.0", 0x3232, 0x3233, false},
        {"v1.2.3.1", 0x3232, 0x3233, true},
        {"v1.2.3d1", 0x3232, 0x3233, true},
        {"v1.10.0.0", 0x3232, 0x3233, true},
        {"v1.2.4", 0x3232, 0x3233, true},
        {"v1.2", 0x3232, 0x3233, false},
        {"IMAGE", 0x3232, 0x3233, false},
        {"v1.2.3.1", 0x3233, 0x3233, false},
        {"ABCDEFGHIJKLMv2", 0x3232, 0x3233, true},
        {"ABCDEFGHIJKLMNv2", 0x3232, 0x3233, false},
        {"v99999999999999", 0x3232, 0x3233, true},
        {"IMAGE", 0x3232, 0x3232, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        sim::ImageSetup setup;
        // The name becomes the header text that the version is read from.
        setup.name = c.text;
        setup.modelCode = c.imageModel;
        setup.sections = {{0, 0, SectionData(40, 1)}};
        const FirmwareImage image = fixtures::InMemory(sim::MakeFirmwareImage(setup));
        // Every case uses the long layout, argument 1 and the target-model rule; only the text,
        // the image's model and the target vary.
        EXPECT_EQ(c.accepted, ImageAccepted(image, FirmwareImageLayout::Long, 1, ImageModelRule::TargetModel, c.target));
    }
}

}  // namespace
