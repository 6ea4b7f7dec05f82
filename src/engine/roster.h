#pragma once

#include <vector>

#include "engine/entity.h"

namespace radidode {

/// The entities of one class or interface, in creation order.
struct Roster {
  struct Member {
    Entity* entity;
    void* object;  ///< The same entity as the roster's class.
  };

  void* (*cast)(Entity&) = nullptr;
  std::vector<Member> members;

  void admit_if_fitting(Entity& entity) {
    if (void* object = cast(entity)) members.push_back({&entity, object});
  }
};

/// Walks the active members of a roster. The loop's body may destroy and spawn freely; what it
/// spawns is not visited.
template <class T>
class Each {
 public:
  class Iterator {
   public:
    Iterator(const Roster& roster, std::size_t index, std::size_t end)
        : members_(&roster.members), index_(index), end_(end) {
      skip_inactive();
    }

    T& operator*() const { return *static_cast<T*>((*members_)[index_].object); }
    Entity& entity() const { return *(*members_)[index_].entity; }
    Iterator& operator++() {
      ++index_;
      skip_inactive();
      return *this;
    }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

   private:
    void skip_inactive() {
      while (index_ < end_ && !entity().is_active()) ++index_;
    }

    const std::vector<Roster::Member>* members_;
    std::size_t index_;
    std::size_t end_;
  };

  explicit Each(const Roster& roster) : roster_(roster), size_(roster.members.size()) {}

  Iterator begin() const { return {roster_, 0, size_}; }
  Iterator end() const { return {roster_, size_, size_}; }

 private:
  const Roster& roster_;
  std::size_t size_;
};

}  // namespace radidode
