/*
 * Exercises the framework's list, map and string-array containers through their public calls and
 * checks their contents after each step. Two helpers walk a list by POSITION, one from the head
 * and one from the tail, so each list check tests the forward and backward links together. A
 * counting element type tracks constructions and destructions to show whether the list leaks or
 * double-destroys what it holds. The map tests cover inserting through the index operator and
 * removing entries during a walk. The array test checks that reads outside the array throw and
 * leave it unchanged.
 */
#include <gtest/gtest.h>
#include <set>
#include <vector>
#include "framework/Collections.h"

namespace {

// Collects values head to tail. GetNext returns the element at p and then moves p on; p becomes
// null after the last element, which ends the loop.
template <class LIST>
std::vector<int> Forward(const LIST& list) {
    std::vector<int> values;
    for (POSITION p = list.GetHeadPosition(); p;) values.push_back(list.GetNext(p));
    return values;
}

// Mirror of Forward: GetPrev steps toward the head, so a list with broken back links gives a
// different order here than the reverse of Forward.
template <class LIST>
std::vector<int> Backward(const LIST& list) {
    std::vector<int> values;
    for (POSITION p = list.GetTailPosition(); p;) values.push_back(list.GetPrev(p));
    return values;
}

TEST(CList, WalksBothWaysAfterAddsAndRemovals) {
    CList<int, int> list(10);
    list.AddTail(2);
    list.AddTail(3);
    // AddHead after two AddTail calls puts 1 first, so the list reads 1,2,3,4 once 4 is appended.
    list.AddHead(1);
    list.AddTail(4);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), Forward(list));
    EXPECT_EQ((std::vector<int>{4, 3, 2, 1}), Backward(list));

    // Removing the element a walk has just returned leaves the walk going.
    for (POSITION p = list.GetHeadPosition(); p;) {
        // GetNext has already advanced p by the time the value is tested, so the node to remove
        // must be saved beforehand.
        const POSITION current = p;
        if (list.GetNext(p) % 2 == 0) list.RemoveAt(current);
    }
    EXPECT_EQ((std::vector<int>{1, 3}), Forward(list));
    EXPECT_EQ((std::vector<int>{3, 1}), Backward(list));

    // Find(3) gives the node holding 3, and SetAt overwrites it in place, so a second search for 3
    // finds nothing.
    list.SetAt(list.Find(3), 30);
    EXPECT_EQ(nullptr, list.Find(3));
    EXPECT_EQ(1, list.RemoveHead());
    EXPECT_EQ(30, list.RemoveTail());
    EXPECT_TRUE(list.IsEmpty());
    // Once the list is emptied, both ends must be null, and the AddTail below checks that an
    // emptied list still links a new node both ways.
    EXPECT_EQ(nullptr, list.GetHeadPosition());
    EXPECT_EQ(nullptr, list.GetTailPosition());
    list.AddTail(5);
    EXPECT_EQ((std::vector<int>{5}), Backward(list));
}

TEST(CList, FindStartsAfterTheGivenPosition) {
    CStringList list;
    list.AddTail(L"a");
    const POSITION firstB = list.AddTail(L"b");
    list.AddTail(L"a");
    const POSITION secondB = list.AddTail(L"b");
    // Without a start position, Find searches from the head. With one, it starts at the node after
    // that position, so a search from the last b returns null.
    EXPECT_EQ(firstB, list.Find(L"b"));
    EXPECT_EQ(secondB, list.Find(L"b", firstB));
    EXPECT_EQ(nullptr, list.Find(L"b", secondB));
    EXPECT_EQ(4, list.GetCount());
}

// Counts live copies, so a leaked or twice-destroyed element shows.
struct Counted {
    // Net number of Counted objects alive: constructions and copies minus destructions.
    static int live;
    int value;
    explicit Counted(int v) : value(v) { ++live; }
    Counted(const Counted& other) : value(other.value) { ++live; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --live; }
};
int Counted::live = 0;

TEST(CList, DestroysEveryElementItHolds) {
    {
        CList<Counted, const Counted&> list;
        // Each temporary is destroyed after AddTail copies it, so the count reflects only the
        // copies the list keeps.
        for (int i = 0; i < 5; ++i) list.AddTail(Counted(i));
        EXPECT_EQ(5, Counted::live);
        // The copy returned by RemoveHead is gone by the next check, so five elements minus two
        // removals leaves 3.
        EXPECT_EQ(0, list.RemoveHead().value);
        list.RemoveAt(list.GetTailPosition());
        EXPECT_EQ(3, Counted::live);
    }
    // Leaving the block destroys the list, which must destroy its three remaining elements.
    EXPECT_EQ(0, Counted::live);
    CList<Counted, const Counted&> list;
    list.AddTail(Counted(1));
    list.RemoveAll();
    EXPECT_EQ(0, Counted::live);
}

TEST(CMap, StoresLooksUpAndRemoves) {
    CMap<DWORD, DWORD, int, int> map(10);
    map.SetAt(0x00010002, 12);
    map[0x00030001] = 31;
    map.SetAt(0x00010002, 120);
    int value = 0;
    EXPECT_TRUE(map.Lookup(0x00010002, value));
    EXPECT_EQ(120, value);
    EXPECT_FALSE(map.Lookup(0x00020002, value));
    // Reading a missing key through operator[] inserts it with value 0. That is why the count is 3
    // and why the key can then be removed exactly once.
    EXPECT_EQ(0, map[0x00020002]);
    EXPECT_EQ(3, map.GetCount());
    EXPECT_TRUE(map.RemoveKey(0x00020002));
    EXPECT_FALSE(map.RemoveKey(0x00020002));
    EXPECT_FALSE(map.Lookup(0x00020002, value));
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(nullptr, map.GetStartPosition());
}

TEST(CMap, WalkMayRemoveTheEntryItWasGiven) {
    // Keys are stored as CString but passed as const wchar_t*, so lookups with plain literals
    // work.
    CMap<CString, const wchar_t*, int, int> map;
    for (int i = 0; i < 10; ++i) {
        CString key;
        key.Format(L"key%d", i);
        map[key] = i;
    }
    std::set<int> visited;
    // GetNextAssoc fills key and value and moves p before it returns, so removing the key it just
    // returned must not disturb the walk; all 10 entries must still be visited.
    for (POSITION p = map.GetStartPosition(); p;) {
        CString key;
        int value = 0;
        map.GetNextAssoc(p, key, value);
        visited.insert(value);
        if (value % 2 == 0) map.RemoveKey(key);
    }
    EXPECT_EQ(10u, visited.size());
    EXPECT_EQ(5, map.GetCount());
    int value = 0;
    EXPECT_TRUE(map.Lookup(L"key3", value));
    EXPECT_EQ(3, value);
    EXPECT_FALSE(map.Lookup(L"key4", value));
}

TEST(CStringArray, KeepsOrderAndRefusesIndexesOutsideIt) {
    CStringArray items;
    EXPECT_EQ(0, items.Add(L"English"));
    EXPECT_EQ(1, items.Add(L"French"));
    EXPECT_EQ(2, items.Add(L"German"));
    // Removing index 0 shifts the later strings down one place.
    items.RemoveAt(0);
    EXPECT_EQ(CString(L"French"), items.GetAt(0));
    EXPECT_EQ(CString(L"German"), items[1]);
    EXPECT_EQ(2, items.GetSize());

    const INT_PTR badIndexes[] = {-1, 2, 100};
    for (INT_PTR index : badIndexes) {
        bool refused = false;
        // GetAt throws a CInvalidArgException pointer for an index below 0 or at or beyond the
        // size. The catch must call Delete to free it.
        try {
            items.GetAt(index);
        } catch (CInvalidArgException* e) {
            refused = true;
            e->Delete();
        }
        EXPECT_TRUE(refused) << index;
    }
    EXPECT_EQ(2, items.GetSize());
    items.RemoveAll();
    EXPECT_TRUE(items.IsEmpty());
}

}  // namespace
