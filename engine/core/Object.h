#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Base of everything a handle can point at: game objects and their components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t HandleIndex() const { return index_; }
    std::uint32_t HandleGeneration() const { return generation_; }
    // True from the moment Destroy is called; the memory lives until the end of the frame.
    bool IsDestroyed() const { return destroyed_; }

protected:
    friend class World;
    friend class GameObject;
    void MarkDestroyed();  // handles read as null from here on

private:
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
    bool destroyed_ = false;
};

// The handle table: index + generation. Slot 0 is never used, so a zero handle is null. Resolve is
// inline because every Ref read goes through it.
class Handles {
public:
    static Object* Resolve(std::uint32_t index, std::uint32_t generation) {
        // Slot 0 holds no object; before the first object there are no slots at all.
        if (index >= slots_.size()) return nullptr;
        const Slot& s = slots_[index];
        return s.generation == generation ? s.object : nullptr;
    }
    static std::size_t LiveCount() { return live_; }

private:
    friend class Object;
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    // Constant-initialised, so it exists before any object is made and outlives every static one.
    static constinit inline std::vector<Slot> slots_;
    static constinit inline std::vector<std::uint32_t> freeSlots_;
    static constinit inline std::size_t live_ = 0;
};

// Thrown by Ref::operator-> on a dead target; the frame loop catches it and logs the text.
class DeadObject : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A weak, generational reference: reads as null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            index_ = p->HandleIndex();
            generation_ = p->HandleGeneration();
        }
    }
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        Object* o = Handles::Resolve(index_, generation_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p) throw DeadObject("object was destroyed or never set");
        return p;
    }
    T& operator*() const { return *operator->(); }

    // Identity of the handle, not liveness: two handles to one object compare equal even after it died.
    bool operator==(const Ref& o) const { return index_ == o.index_ && generation_ == o.generation_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool SameTarget(const T* p) const { return p && get() == p; }

    std::uint32_t Index() const { return index_; }
    std::uint32_t Generation() const { return generation_; }

private:
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
