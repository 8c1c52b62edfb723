/*
 * Keeps a group's children in drawing order and hands over their ownership. adopt() and give()
 * change the list and the child's parent_ together, and insertAt() moves a child by a give()
 * followed by an adopt(). Bounds are gathered from the leaves, through nested groups.
 */
#include "runtime/display/group.h"

#include <algorithm>

#include "runtime/render/painter.h"

namespace wz {

Group::~Group() {
  // The list is destroyed after this, and a child that still knew its parent would call give() on
  // it from its destructor.
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Group::insertAt(int index, DisplayObject& child) {
  if (removed() || child.removed()) return;
  // The same coordinates mean another place in another group, so a glide from the old ones would
  // be false.
  if (child.parent_ != this) child.skipInterpolation();
  // index counts after the child has left: of 3 children, one passed to insert() comes with 3, 2
  // remain, and adopt() clamps it to 2.
  adopt(child.parent_->give(child), index);
}

std::optional<int> Group::indexOf(const DisplayObject& child) const {
  // From the top, where an object that was just made lies.
  for (int i = numChildren() - 1; i >= 0; --i) {
    if (children_[i].get() == &child) return i;
  }
  return std::nullopt;
}

void Group::removeChildren() {
  // Removing a child can run code that removes or moves its siblings, so the walk needs a list of
  // its own.
  std::vector<Ref<DisplayObject>> doomed;
  for (const auto& child : children_) doomed.emplace_back(*child);
  for (const auto& child : doomed) {
    if (child && child->parent_ == this) child->remove();
  }
}

void Group::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBehind) {
  std::stable_sort(children_.begin(), children_.end(), [&](const auto& a, const auto& b) { return isBehind(*a, *b); });
}

Bounds Group::boundsUnder(const Affine& transform) const {
  return boundsOfLeaves(transform).value_or(Bounds::around(transform.apply(Vec2{})));
}

// Leaves go through the whole transform at once, since boxing a box inflates it: a square of 10
// turned by 45 degrees and back stays 10 instead of growing to 20. Empty groups add nothing.
std::optional<Bounds> Group::boundsOfLeaves(const Affine& transform) const {
  std::optional<Bounds> all;
  for (const auto& child : children_) {
    const Affine childTransform = transform * Affine::of(child->pose());
    const Group* group = child->asGroup();
    const std::optional<Bounds> bounds =
        group ? group->boundsOfLeaves(childTransform) : child->boundsUnder(childTransform);
    if (bounds) all = all ? all->joined(*bounds) : *bounds;
  }
  return all;
}

void Group::paint(Painter& painter) const {
  for (const auto& child : children_) painter.paintTree(*child);
}

void Group::adopt(std::unique_ptr<DisplayObject> child, int index) {
  child->parent_ = this;
  children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), std::move(child));
}

std::unique_ptr<DisplayObject> Group::give(DisplayObject& child) {
  const auto place = children_.begin() + indexOf(child).value();
  // Taken out before the erase, which would otherwise delete the object.
  std::unique_ptr<DisplayObject> given = std::move(*place);
  children_.erase(place);
  given->parent_ = nullptr;
  return given;
}

}  // namespace wz
