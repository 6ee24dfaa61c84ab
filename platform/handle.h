// Weak references to nodes and components: a Ref reads as null once its target is gone,
// so timers, animation events and stored scene links never touch a destroyed object.
// A Ref copied with a template points into the copy (see CloneContext).
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

// Owned by every node and component; handing out weak views of it lets others see the death.
class LifeToken {
  public:
    LifeToken() : alive_(std::make_shared<char>(0)) {}
    LifeToken(const LifeToken&) : alive_(std::make_shared<char>(0)) {}  // a copy is a new life
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): assignment keeps this life, on purpose
    LifeToken& operator=(const LifeToken&) { return *this; }
    std::weak_ptr<char> Watch() const { return alive_; }

  private:
    std::shared_ptr<char> alive_;
};

// The copy of a template: maps each original node and component to its copy. While it is
// noting, every Ref made (by the copied components' own copy constructors, in any member,
// array, vector or struct) is noted; Finish points each one that aimed inside the original at
// the copy. So no component lists its links by hand, and none can be forgotten.
class CloneContext {
  public:
    CloneContext() : outer_(noting_) { noting_ = this; }
    ~CloneContext() { StopNoting(); }
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    void Add(const void* original, void* copy, const LifeToken& life) {
        map_[original] = {copy, life.Watch()};
    }
    // Retargets the noted Refs and stops noting.
    void Finish();

  private:
    template <class T>
    friend class Ref;
    struct Copy {
        void* target;
        std::weak_ptr<char> watch;
    };
    using Retarget = void (*)(void* ref, const CloneContext& ctx);

    const Copy* Find(const void* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : &it->second;
    }
    // Cheap while no copy is being made, which is nearly always: every Ref passes here.
    static void Note(void* ref, Retarget retarget) {
        if (noting_) [[unlikely]]
            noting_->Track(ref, retarget);
    }
    static void Forget(void* ref) {
        if (noting_) [[unlikely]]
            noting_->Untrack(ref);
    }
    void Track(void* ref, Retarget retarget);
    void Untrack(void* ref);
    void StopNoting() {
        if (noting_ == this) noting_ = outer_;
    }

    // One copy at a time per thread; a copy made while another notes (none today) nests.
    static inline constinit thread_local CloneContext* noting_ = nullptr;
    CloneContext* outer_;
    std::unordered_map<const void*, Copy> map_;
    std::unordered_map<void*, Retarget> refs_;
};

template <class T>
class Ref {
  public:
    Ref() { Note(); }
    Ref(std::nullptr_t) { Note(); }
    Ref(T* target) {
        Reset(target);
        Note();
    }
    Ref(const Ref& other) : ptr_(other.ptr_), watch_(other.watch_) { Note(); }
    Ref(Ref&& other) noexcept : ptr_(other.ptr_), watch_(std::move(other.watch_)) { Note(); }
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), watch_(other.watch_) {
        Note();
    }
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;
    ~Ref() { CloneContext::Forget(this); }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        watch_ = target ? target->Life().Watch() : std::weak_ptr<char>();
    }
    T* get() const { return watch_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

  private:
    template <class U>
    friend class Ref;
    void Note() { CloneContext::Note(this, &Retarget); }
    // Nodes and components are mapped by their own addresses, which are their Ref's targets'
    // (every component derives from Component first).
    static void Retarget(void* self, const CloneContext& ctx) {
        Ref& ref = *static_cast<Ref*>(self);
        if (const CloneContext::Copy* copy = ctx.Find(ref.ptr_)) {
            ref.ptr_ = static_cast<T*>(copy->target);
            ref.watch_ = copy->watch;
        }
    }
    T* ptr_ = nullptr;
    std::weak_ptr<char> watch_;
};
