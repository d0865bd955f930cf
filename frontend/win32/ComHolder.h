// One reference to a COM object, released when the holder goes or takes another.
#pragma once

#include <utility>

#include <unknwn.h>

namespace kelvar {

template <class Interface> class ComHolder {
public:
    ComHolder() = default;
    // Takes over a reference that the caller owns.
    explicit ComHolder(Interface* adopted) : object_(adopted) {}
    ComHolder(const ComHolder&) = delete;
    ComHolder& operator=(const ComHolder&) = delete;
    ComHolder(ComHolder&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ComHolder& operator=(ComHolder&& other) noexcept
    {
        reset(std::exchange(other.object_, nullptr));
        return *this;
    }
    ~ComHolder() { reset(); }

    void reset(Interface* adopted = nullptr)
    {
        if (object_)
            object_->Release();
        object_ = adopted;
    }

    // Where a function that hands out a reference writes it; whatever was held is released first.
    Interface** receive()
    {
        reset();
        return &object_;
    }

    Interface* get() const { return object_; }
    Interface& operator*() const { return *object_; }
    Interface* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    Interface* object_ = nullptr;
};

} // namespace kelvar
