/*
 * Turns skeletons into bytes and back through their Transfer members, whose order is thus the
 * format, and places bones for a pose.
 */
#include "engine/skeleton/skeleton_file.h"

#include "engine/core/binary.h"

namespace tt {
namespace {

constexpr uint32_t kMagic = 0x31535454;  // "TTS1"

}  // namespace

std::string EncodeSkeleton(const SkeletonFile& file) {
  BinaryWriter write;
  write(kMagic, file);
  return std::move(write.bytes);
}

std::optional<SkeletonFile> DecodeSkeleton(std::string_view bytes) {
  BinaryReader read(bytes);
  uint32_t magic = 0;
  read(magic);
  if (magic != kMagic) return {};
  SkeletonFile file;
  read(file);
  if (!read.IsWhole()) return {};
  return file;
}

// The pose adds to position and angle but multiplies the scale: 2 with a ScaleX of 1.5 gives 3.
Affine PlaceBone(Vec2 position, float angle, Vec2 scale, const Pose& pose) {
  return Affine::From(position + Vec2(pose[Channel::X], pose[Channel::Y]),
                      Vec2(pose[Channel::ShearX], pose[Channel::ShearY]) + angle + pose[Channel::Rotate],
                      scale * Vec2(pose[Channel::ScaleX], pose[Channel::ScaleY]));
}

}  // namespace tt
