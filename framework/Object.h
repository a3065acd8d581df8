/*
 * Gives each class that uses DECLARE_DYNAMIC and IMPLEMENT_DYNAMIC a static CRuntimeClass record
 * holding its name and a pointer to its base's record. GetRuntimeClass answers the record of the
 * object's most derived class, and IsKindOf walks the base chain looking for the asked class.
 */
#pragma once
// Run-time class information: lets code ask what a window object really is
// (IsKindOf, DYNAMIC_DOWNCAST) without C++ RTTI on every class.

struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;

    bool IsDerivedFrom(const CRuntimeClass* base) const {
        // The walk ends at a record whose base is null. A class counts as derived from itself.
        for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
            if (c == base) return true;
        return false;
    }
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const { return &classCObject; }
    bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
    static const CRuntimeClass classCObject;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                  \
public:                                                              \
    static const CRuntimeClass class##class_name;                    \
    const CRuntimeClass* GetRuntimeClass() const override { return &class##class_name; }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    const CRuntimeClass class_name::class##class_name = {#class_name, RUNTIME_CLASS(base_class_name)};

template <class T>
T* DynamicDowncast(CObject* object, const CRuntimeClass* cls) {
    // A null object or a record outside the object's chain gives nullptr.
    return object && object->IsKindOf(cls) ? static_cast<T*>(object) : nullptr;
}

#define DYNAMIC_DOWNCAST(class_name, object) DynamicDowncast<class_name>(object, RUNTIME_CLASS(class_name))
// Unlike DYNAMIC_DOWNCAST, this casts without checking the run-time class.
#define STATIC_DOWNCAST(class_name, object) static_cast<class_name*>(object)
