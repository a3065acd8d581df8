#pragma once
// Root of the exceptions the class library throws. They are thrown as
// pointers (`throw new CFileException(...)`); whoever catches one releases it
// with Delete().
class CException {
public:
    CException() = default;
    CException(const CException&) = delete;
    CException& operator=(const CException&) = delete;
    virtual ~CException() = default;
    void Delete() { delete this; }
};

// An index or argument outside the range an operation accepts.
class CInvalidArgException : public CException {};

[[noreturn]] inline void AfxThrowInvalidArgException() { throw new CInvalidArgException; }
