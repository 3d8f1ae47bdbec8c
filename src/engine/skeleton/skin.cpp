/*
 * Keeps a skin's attachments in a flat list searched by slot and key, and makes or re-pictures
 * single attachments. Changes to the list end in Changed, which gives the skin a fresh version.
 */
#include "engine/skeleton/skin.h"

#include <algorithm>

#include "engine/skeleton/affine.h"

namespace tt {
namespace {

auto IsAt(int slot, std::string_view key) {
  return [=](const Skin::Entry& entry) { return entry.slot == slot && entry.key == key; };
}

}  // namespace

std::shared_ptr<Attachment> Attachment::FromSprite(SpritePtr sprite, MaterialPtr material) {
  auto attachment = std::make_shared<Attachment>();
  if (sprite) attachment->name = sprite->name;
  attachment->sprite = std::move(sprite);
  attachment->material = std::move(material);
  return attachment;
}

void Attachment::Repoint(SpritePtr picture) {
  if (sprite && picture) {
    // The middle of the old frame is taken before the scale changes, and the offset is then solved
    // to put the new middle there. A picture 50 wide in place of one 100 wide doubles the scale,
    // so it covers the same width.
    const Vec2 center = Affine::From(offset, Vec2(rotation), scale) * sprite->frame.Center();
    scale *= sprite->Size() / picture->Size();
    offset = center - Affine::From(Vec2(0), Vec2(rotation), scale) * picture->frame.Center();
  }
  sprite = std::move(picture);
}

void Skin::Add(const Skin& other) {
  for (const Entry& entry : other.entries) Set(entry.slot, entry.key, entry.attachment);
  for (const int slot : other.hiddenSlots) Hide(slot);
}

void Skin::Set(int slot, std::string_view key, AttachmentPtr attachment) {
  const auto existing = std::ranges::find_if(entries, IsAt(slot, key));
  if (existing == entries.end()) {
    entries.push_back({slot, std::string(key), std::move(attachment)});
  } else {
    existing->attachment = std::move(attachment);
  }
  Changed();
}

void Skin::Remove(int slot, std::string_view key) {
  if (const auto found = std::ranges::find_if(entries, IsAt(slot, key)); found != entries.end()) entries.erase(found);
  Changed();
}

AttachmentPtr Skin::Find(int slot, std::string_view key) const {
  const auto found = std::ranges::find_if(entries, IsAt(slot, key));
  return found == entries.end() ? nullptr : found->attachment;
}

void Skin::Hide(int slot) {
  if (!Hides(slot)) hiddenSlots.push_back(slot);
  Changed();
}

bool Skin::Hides(int slot) const { return std::ranges::find(hiddenSlots, slot) != hiddenSlots.end(); }

void Skin::Changed() {
  // One counter serves all skins, so separate changes never yield the same number; a copy keeps
  // its number until it is changed.
  static uint64_t latest = 0;
  version = ++latest;
}

}  // namespace tt
