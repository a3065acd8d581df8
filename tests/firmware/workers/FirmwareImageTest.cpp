// The image reader and checker on image files built by the simulator, every
// rule kept and broken once.
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "tests/firmware/ImageFixtures.h"
#include "firmware/workers/FirmwareImage.h"
#include "sim/FileBytes.h"
#include "sim/FirmwareImageFile.h"

namespace {

// Shorthand for the fixture's section filler, so the case tables can state only a length and a
// seed.
std::vector<uint8_t> Data(size_t length, uint8_t seed) { return fixtures::SectionData(length, seed); }

// The model code that every built image carries unless a case overrides it; `ImageNamesModel` is
// always asked about this code, so a case that writes another code expects `false`.
constexpr int kModel = 0x6042;

// The baseline image has three sections of 1500, 17 and 0 data bytes. The empty third section,
// with target 0x101, lets the offset and wrap cases work on a section that has no data of its own.
sim::ImageSetup ThreeSections() {
    sim::ImageSetup setup;
    setup.modelCode = kModel;
    setup.sections = {{0, 2, Data(1500, 1)}, {1, 0, Data(17, 2)}, {2, 0x101, Data(0, 3)}};
    return setup;
}

// Every case starts from the same three sections and changes only what it breaks, so each failure
// can be traced to that single change.
std::vector<uint8_t> Build(const std::function<void(sim::ImageSetup&)>& change) {
    sim::ImageSetup setup = ThreeSections();
    change(setup);
    return sim::MakeFirmwareImage(setup);
}

// Gives the file offset of long descriptor `index`: a 36-byte header, then 32 bytes per
// short-table entry, then 312 bytes per descriptor. For example, count 3 and index 1 give 36 + 96
// + 312 = 444. With index equal to count it gives where the section data begin: 36 + 96 + 936 =
// 1068.
size_t DescriptorAt(size_t count, size_t index) { return 36 + 32 * count + 312 * index; }

// The bytes are taken by value, so the shared `good` image stays untouched; flipping bit 0x40
// changes exactly one byte.
std::vector<uint8_t> ChangedAt(std::vector<uint8_t> bytes, size_t at) {
    bytes[at] ^= 0x40;
    return bytes;
}

class FirmwareImageFiles : public ::testing::Test {
protected:
    // Every test uses the same temp file name; `TearDown` deletes it and `ThroughFile` deletes it
    // again before each read.
    void SetUp() override {
        wchar_t folder[MAX_PATH];
        ::GetTempPathW(MAX_PATH, folder);
        m_path = std::wstring(folder) + L"image_test.img";
    }
    void TearDown() override { ::DeleteFileW(m_path.c_str()); }

    // Reads `bytes` back through a file; nothing when the reader refuses it.
    std::optional<FirmwareImage> ThroughFile(const std::optional<std::vector<uint8_t>>& bytes) {
        ::DeleteFileW(m_path.c_str());
        // An empty optional writes nothing, so the reader meets a missing file. A failed write
        // also returns nothing and then looks like a refusal.
        if (bytes && !sim::WriteFileBytes(m_path, *bytes)) return std::nullopt;
        FirmwareImage image;
        if (!ReadFirmwareImageFile(m_path.c_str(), &image)) return std::nullopt;
        return image;
    }

    std::wstring m_path;
};

// The size comes from reading the file, and a missing file gives -1 rather than 0.
TEST_F(FirmwareImageFiles, SizeByReadCountsEveryByteAndMissingFileIsMinusOne) {
    EXPECT_EQ(-1, GetFileSizeByRead(m_path.c_str()));
    ASSERT_TRUE(sim::WriteFileBytes(m_path, Data(1234, 0)));
    EXPECT_EQ(1234, GetFileSizeByRead(m_path.c_str()));
}

TEST_F(FirmwareImageFiles, ReadModelAndSectionChecks) {
    using L = FirmwareImageLayout;
    auto keep = [](sim::ImageSetup&) {};
    const std::vector<uint8_t> good = Build(keep);
    const std::vector<uint8_t> compact = Build([](sim::ImageSetup& s) { s.compact = true; });
    // `read` is whether `ReadFirmwareImageFile` accepts the bytes; `model` and `sections` are the
    // expected results of the model check and of `CheckImageSections` under `layout`, looked at
    // only when `read` holds.
    struct Case {
        const char* name;
        std::optional<std::vector<uint8_t>> bytes;  // nothing: no file at all
        L layout;
        bool read, model, sections;
    } cases[] = {
        {"missing file", std::nullopt, L::Long, false, false, false},
        {"35 bytes", std::vector<uint8_t>(35, 0), L::Long, false, false, false},
        {"36 bytes with no section", Build([](sim::ImageSetup& s) { s.sections.clear(); }), L::Long, true, true, true},
        {"a negative count means no sections",
         Build([](sim::ImageSetup& s) { s.sections.clear(), s.sectionCount = -5; }), L::Long, true, true, true},
        {"well formed", good, L::Long, true, true, true},
        {"well formed, short table", good, L::Short, true, true, true},
        {"another model", Build([](sim::ImageSetup& s) { s.modelCode = 0x6036; }), L::Long, true, false, true},
        {"tables beyond the file", Build([](sim::ImageSetup& s) { s.sectionCount = 9; }), L::Long, true, true, false},
        {"huge section count", Build([](sim::ImageSetup& s) { s.sectionCount = 0x7FFFFFFF; }), L::Short, true, true,
         false},
        {"offset plus length wraps around 32 bits",
         Build([](sim::ImageSetup& s) { s.sections[2].offset = 0xFFFFFFF0, s.sections[2].length = 0x20; }), L::Long,
         true, true, false},
        {"one byte beyond the file", Build([](sim::ImageSetup& s) { s.sections[1].length = 18; }), L::Long, true, true,
         false},
        {"changed section byte", ChangedAt(good, good.size() - 1), L::Long, true, true, false},
        {"changed unread descriptor byte", ChangedAt(good, DescriptorAt(3, 1) + 100), L::Long, true, true, true},
        {"wrong digest in the short table only", Build([](sim::ImageSetup& s) { s.sections[0].wrongEntryDigest = true; }),
         L::Long, true, true, true},
        {"the short layout reads it", Build([](sim::ImageSetup& s) { s.sections[0].wrongEntryDigest = true; }),
         L::Short, true, true, false},
        {"wrong digest in the long table only",
         Build([](sim::ImageSetup& s) { s.sections[2].wrongDescriptorDigest = true; }), L::Long, true, true, false},
        {"compact image", compact, L::Compact, true, true, true},
        {"compact image with a changed section byte", ChangedAt(compact, compact.size() - 1), L::Compact, true, true,
         false},
        {"compact count beyond its table", Build([](sim::ImageSetup& s) { s.compact = true, s.sectionCount = 4; }),
         L::Compact, true, true, false},
    };
    // In the table, 35 bytes is one byte short of the 36-byte header, so the reader refuses it. A
    // changed byte at `DescriptorAt(3, 1) + 100` = 544 still passes, because the check does not
    // read that byte. A wrong short-table digest fails only under `L::Short`.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<FirmwareImage> image = ThroughFile(c.bytes);
        // `ASSERT_EQ` ends the whole test at the first case whose accept/refuse outcome differs,
        // so later cases go unchecked.
        ASSERT_EQ(c.read, image.has_value());
        // A refused file leaves no image for the model and section checks.
        if (!image) continue;
        EXPECT_EQ(c.model, ImageNamesModel(*image, kModel));
        EXPECT_EQ(c.sections, CheckImageSections(*image, c.layout));
    }
}

TEST_F(FirmwareImageFiles, SectionEndingExactlyOnTheLastBytePassesOneFurtherFails) {
    // The last section's data are the file's last bytes; stretch it by one.
    std::vector<uint8_t> good = Build([](sim::ImageSetup& s) { s.sections.pop_back(); });
    // With the third section removed, section 1 (17 bytes) is the last one and its data end the
    // file.
    std::optional<FirmwareImage> image = ThroughFile(good);
    ASSERT_TRUE(image);
    FirmwareSectionDescriptor last = GetSectionDescriptor(*image, 1);
    // Offset plus length lands exactly on the file size, which is the boundary the check must
    // still accept.
    EXPECT_EQ(good.size(), last.dwOffset + last.dwLength);
    EXPECT_TRUE(CheckImageSections(*image, FirmwareImageLayout::Long));

    // A length of 18 reaches one byte past the end. The reader still accepts the file, as in the
    // table's "one byte beyond the file" case, so only the section check fails.
    std::vector<uint8_t> beyond = Build([](sim::ImageSetup& s) { s.sections.pop_back(), s.sections[1].length = 18; });
    EXPECT_FALSE(CheckImageSections(*ThroughFile(beyond), FirmwareImageLayout::Long));
}

TEST_F(FirmwareImageFiles, DescriptorsAndEntriesReadAsWritten) {
    sim::ImageSetup setup = ThreeSections();
    // Distinct values in all five version fields show that none of them is read from a neighbour's
    // slot.
    setup.sections[0].versionMajor = 2, setup.sections[0].versionMinor = 11, setup.sections[0].versionType = 1,
    setup.sections[0].versionNumber = 3, setup.sections[0].buildNumber = 77;
    // A kind of -1 shows that `nKind` comes back signed in both the descriptor and the short
    // entry.
    setup.sections[1].kind = -1;
    std::optional<FirmwareImage> image = ThroughFile(sim::MakeFirmwareImage(setup));
    ASSERT_TRUE(image);
    EXPECT_EQ(kModel, ReadFirmwareImageHeader(*image).nModelCode);
    EXPECT_EQ(3, GetSectionCount(*image));

    FirmwareSectionDescriptor first = GetSectionDescriptor(*image, 0);
    EXPECT_EQ(0, first.nKind);
    EXPECT_EQ(2, first.nTarget);
    EXPECT_EQ(DescriptorAt(3, 3), first.dwOffset);  // data follow the long table
    EXPECT_EQ(1500u, first.dwLength);
    EXPECT_EQ((std::vector<int>{2, 11, 1, 3, 77}),
              (std::vector<int>{first.nVersionMajor, first.nVersionMinor, first.nVersionType, first.nVersionNumber,
                                first.nBuildNumber}));
    EXPECT_EQ(-1, GetSectionDescriptor(*image, 1).nKind);
    EXPECT_EQ(0x101, GetSectionDescriptor(*image, 2).nTarget);

    FirmwareSectionEntry entry = GetSectionEntry(*image, 1);
    EXPECT_EQ(-1, entry.nKind);
    // Section 1's data follow section 0's: 1068 + 1500 = 2568.
    EXPECT_EQ(DescriptorAt(3, 3) + 1500, entry.dwOffset);
    EXPECT_EQ(17u, entry.dwLength);
    // The short entry and the long descriptor of the same section carry the same MD5 digest when
    // neither is made wrong.
    EXPECT_EQ(0, memcmp(entry.digest, GetSectionDescriptor(*image, 1).digest, kMd5DigestLength));
}

TEST_F(FirmwareImageFiles, ASectionReadByPositionMustExist) {
    std::optional<FirmwareImage> image = ThroughFile(Build([](sim::ImageSetup&) {}));
    ASSERT_TRUE(image);
    // Index 2 is the empty section, so existing by position does not depend on having data.
    EXPECT_TRUE(HasSection(*image, FirmwareImageLayout::Long, 2));
    EXPECT_FALSE(HasSection(*image, FirmwareImageLayout::Long, 3));
    // Both one past the last index and a negative index count as absent.
    EXPECT_FALSE(HasSection(*image, FirmwareImageLayout::Long, -1));

    // Forty sections need 36 + 40 × (32 + 312) = 13796 bytes of tables, far more than the file
    // holds.
    std::optional<FirmwareImage> overCounted = ThroughFile(Build([](sim::ImageSetup& s) { s.sectionCount = 40; }));
    EXPECT_FALSE(HasSection(*overCounted, FirmwareImageLayout::Long, 0));  // its tables run beyond the file
}

}  // namespace
