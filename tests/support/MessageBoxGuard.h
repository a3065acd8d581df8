#pragma once
// A modal message box that nobody answers holds the test's thread in its loop
// until ctest ends the whole run. Every test executable watches for the boxes
// the program shows: a modal one that no test expects fails the running test
// at once, naming the box's text, and is closed so the test goes on.
namespace ui {

// While one lives, the boxes shown are expected: the test answers them.
class MessageBoxesExpected {
public:
    MessageBoxesExpected();
    ~MessageBoxesExpected();
    MessageBoxesExpected(const MessageBoxesExpected&) = delete;
    MessageBoxesExpected& operator=(const MessageBoxesExpected&) = delete;
};

}  // namespace ui
