/*
 * Builds the containers on a doubly linked list and on std containers. CList hands out node
 * pointers cast to POSITION. CMap keeps its entries in such a list in insertion order and indexes
 * their positions in a std::map, so lookups are logarithmic and walks follow insertion order.
 * CStringArray wraps a vector and checks every index.
 */
#pragma once
// Lists, maps and string arrays. Lists and maps are walked with a POSITION:
// start from GetHeadPosition/GetStartPosition and call GetNext/GetNextAssoc
// until the position is NULL. The element a walk has just returned may be
// removed; the walk goes on with the next one.
#include <windows.h>
#include <map>
#include <vector>
#include "framework/Exceptions.h"
#include "framework/Strings.h"

struct PositionTag;
typedef PositionTag* POSITION;

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList {
public:
    // The block size is accepted for compatibility; nodes are allocated one by one.
    explicit CList(INT_PTR blockSize = 10) { (void)blockSize; }
    // Copying is deleted because the nodes belong to one list, and a copy would free them twice.
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    ~CList() { RemoveAll(); }

    INT_PTR GetCount() const { return m_count; }
    INT_PTR GetSize() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }

    // The list must not be empty.
    TYPE& GetHead() { return m_head->data; }
    const TYPE& GetHead() const { return m_head->data; }
    TYPE& GetTail() { return m_tail->data; }
    const TYPE& GetTail() const { return m_tail->data; }
    TYPE RemoveHead() { return Take(m_head); }
    TYPE RemoveTail() { return Take(m_tail); }

    // Link finds its neighbours through the node's own prev and next, so AddHead gives the node
    // next = old head and prev = null.
    POSITION AddHead(ARG_TYPE element) { return Link(new Node{element, nullptr, m_head}); }
    POSITION AddTail(ARG_TYPE element) { return Link(new Node{element, m_tail, nullptr}); }
    void RemoveAll() {
        while (m_head) Unlink(m_head);
    }

    POSITION GetHeadPosition() const { return ToPosition(m_head); }
    POSITION GetTailPosition() const { return ToPosition(m_tail); }
    // Step moves the position on before returning the element, which is why the element just
    // returned may be removed during a walk; the position passed in must not be NULL.
    TYPE& GetNext(POSITION& position) { return Step(position, &Node::next); }
    const TYPE& GetNext(POSITION& position) const { return Step(position, &Node::next); }
    TYPE& GetPrev(POSITION& position) { return Step(position, &Node::prev); }
    const TYPE& GetPrev(POSITION& position) const { return Step(position, &Node::prev); }

    TYPE& GetAt(POSITION position) { return ToNode(position)->data; }
    const TYPE& GetAt(POSITION position) const { return ToNode(position)->data; }
    void SetAt(POSITION position, ARG_TYPE element) { ToNode(position)->data = element; }
    void RemoveAt(POSITION position) { Unlink(ToNode(position)); }

    // The first element equal to `value` after `startAfter` (from the head when NULL).
    POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const {
        // Starting after a found position lets a caller find each further duplicate in turn.
        for (Node* node = startAfter ? ToNode(startAfter)->next : m_head; node; node = node->next) {
            if (node->data == value) return ToPosition(node);
        }
        return nullptr;
    }

private:
    struct Node {
        TYPE data;
        Node* prev;
        Node* next;
    };

    static POSITION ToPosition(Node* node) { return reinterpret_cast<POSITION>(node); }
    static Node* ToNode(POSITION position) { return reinterpret_cast<Node*>(position); }

    TYPE& Step(POSITION& position, Node* Node::*direction) const {
        Node* node = ToNode(position);
        position = ToPosition(node->*direction);
        return node->data;
    }

    // A null prev makes the node the head and a null next makes it the tail; AddTail on an empty
    // list does both, so m_head and m_tail point to the new node and m_count becomes 1.
    POSITION Link(Node* node) {
        (node->prev ? node->prev->next : m_head) = node;
        (node->next ? node->next->prev : m_tail) = node;
        ++m_count;
        return ToPosition(node);
    }

    // The mirror of Link: the neighbours, or the head and tail pointers, are bridged over the node
    // before it is freed.
    void Unlink(Node* node) {
        (node->prev ? node->prev->next : m_head) = node->next;
        (node->next ? node->next->prev : m_tail) = node->prev;
        --m_count;
        delete node;
    }

    // The element is copied out before Unlink deletes the node.
    TYPE Take(Node* node) {
        TYPE element = node->data;
        Unlink(node);
        return element;
    }

    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    INT_PTR m_count = 0;
};

class CStringList : public CList<CString, const CString&> {
public:
    using CList::CList;
};

// KEY needs operator<. Walking order is unspecified.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap {
public:
    // The block size only passes through to the list, which ignores it.
    explicit CMap(INT_PTR blockSize = 10) : m_entries(blockSize) {}
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    INT_PTR GetCount() const { return m_entries.GetCount(); }
    INT_PTR GetSize() const { return m_entries.GetCount(); }
    BOOL IsEmpty() const { return m_entries.IsEmpty(); }

    // The value is copied into the out parameter, which stays untouched when the key is missing.
    BOOL Lookup(ARG_KEY key, VALUE& value) const {
        auto found = m_index.find(key);
        if (found == m_index.end()) return FALSE;
        value = m_entries.GetAt(found->second).value;
        return TRUE;
    }

    // Adds the key with a value-initialised value when it is missing.
    VALUE& operator[](ARG_KEY key) {
        auto found = m_index.find(key);
        if (found == m_index.end()) {
            // A new key gets its entry at the list's tail and that position in the index; nodes
            // never move, so stored positions stay valid until their entry is removed.
            found = m_index.emplace(key, m_entries.AddTail(Entry{KEY(key), VALUE()})).first;
        }
        return m_entries.GetAt(found->second).value;
    }

    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }

    // The list node and the index entry are removed together, so the two containers stay the same
    // size.
    BOOL RemoveKey(ARG_KEY key) {
        auto found = m_index.find(key);
        if (found == m_index.end()) return FALSE;
        m_entries.RemoveAt(found->second);
        m_index.erase(found);
        return TRUE;
    }

    void RemoveAll() {
        m_entries.RemoveAll();
        m_index.clear();
    }

    POSITION GetStartPosition() const { return m_entries.GetHeadPosition(); }

    // The position must not be NULL; the key and value are copied out.
    void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const {
        const Entry& entry = m_entries.GetNext(position);
        key = entry.key;
        value = entry.value;
    }

private:
    struct Entry {
        KEY key;
        VALUE value;
    };

    CList<Entry> m_entries;
    std::map<KEY, POSITION> m_index;
};

// Indexes outside 0..GetSize()-1 throw CInvalidArgException*.
class CStringArray {
public:
    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_items.empty(); }

    INT_PTR Add(const CString& item) {
        m_items.push_back(item);
        return GetUpperBound();
    }
    const CString& GetAt(INT_PTR index) const { return m_items[Checked(index)]; }
    void SetAt(INT_PTR index, const CString& item) { m_items[Checked(index)] = item; }
    CString& operator[](INT_PTR index) { return m_items[Checked(index)]; }
    const CString& operator[](INT_PTR index) const { return m_items[Checked(index)]; }

    void RemoveAt(INT_PTR index, INT_PTR count = 1) {
        // An empty range may start at GetSize(): with 3 items, RemoveAt(3, 0) removes nothing,
        // while RemoveAt(2, 2) throws.
        if (count < 0 || index < 0 || index + count > GetSize()) AfxThrowInvalidArgException();
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }
    void RemoveAll() { m_items.clear(); }

private:
    // Negative indexes are rejected before the cast to size_t could turn them into huge values.
    size_t Checked(INT_PTR index) const {
        if (index < 0 || index >= GetSize()) AfxThrowInvalidArgException();
        return static_cast<size_t>(index);
    }

    std::vector<CString> m_items;
};
