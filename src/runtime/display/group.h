#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/displayObject.h"

namespace wz {

// Owns its children and draws them in order, the last on top.
class Group : public DisplayObject {
 public:
  using Children = std::vector<std::unique_ptr<DisplayObject>>;

  explicit Group(Spawn spawn) : DisplayObject(spawn) {}
  ~Group() override;

  // Makes a `T` on top of the children. Its constructor takes a Spawn, then `args`.
  template <class T, class... Args>
  T& add(Args&&... args) {
    return *new T(Spawn(runtime(), this), std::forward<Args>(args)...);
  }

  // The same for a constructor that takes one record, which can then be written in place: `add<T>({.a = 1})`.
  template <class T>
  T& add(typename T::Def def) {
    return *new T(Spawn(runtime(), this), std::move(def));
  }

  // Each moves an object here, from this group or another, keeping its own x and y. Index 0 is the back.
  void insert(DisplayObject& child) { insertAt(numChildren(), child); }
  void insertAt(int index, DisplayObject& child);

  // Do not add, move or remove children while walking this list.
  const Children& children() const { return children_; }
  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObject& child(int index) const { return *children_[index]; }
  std::optional<int> indexOf(const DisplayObject& child) const;

  void removeChildren();
  // Children that rank alike keep their order.
  void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBehind);

  Group* asGroup() override { return this; }
  const Group* asGroup() const override { return this; }

  // The bounds cover all children, invisible ones too. Without any they are the group's position.
  Vec2 size() const override { return localBounds().size(); }
  Bounds localBounds() const override { return boundsUnder({}); }
  Bounds boundsUnder(const Affine& transform) const override;

  void paint(Painter& painter) const override;

 private:
  friend class DisplayObject;

  void adopt(std::unique_ptr<DisplayObject> child, int index);
  std::unique_ptr<DisplayObject> give(DisplayObject& child);
  std::optional<Bounds> boundsOfLeaves(const Affine& transform) const;

  Children children_;
};

}  // namespace wz
