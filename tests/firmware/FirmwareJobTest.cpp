/*
 * Checks CFirmwareJob on its own: the growth of its parallel file and language lists, case-free
 * entry lookup, the four-part version parser, and what Reset keeps for each page. It also checks
 * that texts left by Fail can be taken exactly once.
 */
#include <gtest/gtest.h>
#include "firmware/FirmwareJob.h"

namespace {

// After 51 AddEntry calls the capacity is 100. The entries on both sides of the growth, 0, 49 and
// 50, must still be readable in both lists.
TEST(FirmwareJob, TheFiftyFirstEntryGrowsBothListsAndKeepsTheFirstFifty) {
    CFirmwareJob job;
    for (int i = 0; i < 51; ++i) {
        CString file, language;
        file.Format(L"image-%d.img", i);
        language.Format(L"Language%d", i);
        job.AddEntry(file, language);
    }
    EXPECT_EQ(100, job.m_nEntryCapacity);
    EXPECT_EQ(51, job.m_nEntryCount);
    EXPECT_EQ(L"image-0.img", job.m_pEntryFiles[0]);
    EXPECT_EQ(L"Language49", job.m_pEntryLanguages[49]);
    EXPECT_EQ(L"image-50.img", job.m_pEntryFiles[50]);
    // "language50" finds "Language50" because FindEntry ignores letter case.
    EXPECT_EQ(50, job.FindEntry(L"language50"));
}

TEST(FirmwareJob, FindEntryIgnoresLetterCaseAndTakesTheFirst) {
    CFirmwareJob job;
    job.AddEntry(L"en.img", L"English");
    job.AddEntry(L"fr.img", L"French");
    // "FRENCH" duplicates "French" without regard to case, so FindEntry must return 1, the first
    // match, and not 2.
    job.AddEntry(L"fr2.img", L"FRENCH");
    EXPECT_EQ(0, job.FindEntry(L"english"));
    EXPECT_EQ(1, job.FindEntry(L"french"));
    EXPECT_EQ(-1, job.FindEntry(L"German"));
}

TEST(FirmwareJob, ResetOfTheUpdatePageForgetsTheVersionAndTheRestorePageKeepsIt) {
    CFirmwareJob job;
    job.ParseVersion4(L"1.0.2.3");
    EXPECT_EQ(1, job.m_nVersionType);
    EXPECT_EQ(0, job.m_nVersionSecondary);
    EXPECT_EQ(2, job.m_nVersionMajor);
    EXPECT_EQ(3, job.m_nVersionMinor);

    job.m_bCanRestore = FALSE;
    job.m_nPercent = 40;
    job.m_bDone = TRUE;
    job.AddEntry(L"a.img", L"English");
    job.SetTexts([](int) { return CString(L"text"); });
    // Reset(4), for the restore page, goes idle, sets m_bCanRestore back to TRUE and keeps the
    // version. It sets progress to -10, clears done, empties the entries and drops texts not yet
    // taken.
    job.Reset(4);
    EXPECT_EQ(FW_STATE_IDLE, job.m_nState);
    EXPECT_TRUE(job.m_bCanRestore);
    EXPECT_EQ(2, job.m_nVersionMajor);
    EXPECT_EQ(-10, job.m_nPercent);
    EXPECT_FALSE(job.m_bDone);
    EXPECT_EQ(0, job.m_nEntryCount);
    CString texts[UI_LANG_COUNT];
    EXPECT_FALSE(job.TakeTexts(texts));

    job.m_bCanRestore = FALSE;
    // Reset(3), for the update page, enters the index check and forgets the version, but leaves
    // m_bCanRestore as it was, unlike Reset(4).
    job.Reset(3);
    EXPECT_EQ(FW_STATE_INDEX_CHECK, job.m_nState);
    EXPECT_FALSE(job.HasVersion());
    EXPECT_FALSE(job.m_bCanRestore);
    EXPECT_EQ(-10, job.m_nPercent);
    EXPECT_EQ(nullptr, job.m_pMessageBox);
}

TEST(FirmwareJob, AFailureLeavesItsTextsForOneTakingAndThenEndsTheJob) {
    CFirmwareJob job;
    // The lambda is called with each UI language index; texts[12] being filled shows there are at
    // least 13.
    job.Fail(FW_WARNING_OTHER_DEVICE, [](int language) {
        CString text;
        text.Format(L"failed in %d", language);
        return text;
    });
    EXPECT_TRUE(job.m_bDone);
    EXPECT_EQ(FW_WARNING_OTHER_DEVICE, job.m_nWarning);
    CString texts[UI_LANG_COUNT];
    ASSERT_TRUE(job.TakeTexts(texts));
    EXPECT_EQ(L"failed in 0", texts[0]);
    EXPECT_EQ(L"failed in 12", texts[12]);
    EXPECT_FALSE(job.TakeTexts(texts)) << "taken texts are gone";
    job.CloseMessageBox();
    EXPECT_EQ(nullptr, job.m_pMessageBox);
}

}  // namespace
