#pragma once

#include <map>
#include <optional>

#include "engine/render/draw_list.h"

namespace tt {

/// The only class that talks to GL.
class Gpu {
 public:
  /// Where a draw list goes.
  struct Pass {
    Texture* target = nullptr;  ///< Null for the window.
    Rect viewport;              ///< In pixels from the bottom left.
    Mat4 worldToClip{1};
    std::optional<Color> clear;
  };

  /// Starts GL off screen if no window is open.
  static Gpu& Get();
  /// Gives back what GL holds of a texture. Safe at any time, even after GL has gone.
  static void Release(const Texture& texture);

  void Draw(const DrawList& list, const Pass& pass);
  void ClearWindow();
  /// Lets go of pages that have not been drawn lately.
  void EndFrame();
  void Finish();
  Pixels Read(const Texture& target);
  void Write(Texture& target, int x, int y, const Pixels& patch);
  /// What GL holds of pages, in bytes, mipmaps aside.
  size_t PageBytes() const;

 private:
  struct LinkedProgram {
    unsigned name = 0;
    int worldToClip = -1;
    int time = -1;
    std::vector<int> values;  ///< In the order of DrawList::Values.
  };

  Gpu();
  void BindTarget(Texture* target, bool withStencil);
  void Bind(const Texture& texture, int mipLevel, size_t unit);
  void Upload(const Texture& texture, Texture::Resident& copy);
  void PreparePages(const DrawList& list);
  void MarkStrips(const DrawList& list, const DrawList::Batch& batch, const Texture& page);
  void RemapStrips(const DrawList& list, const DrawList::Batch& batch, const Texture& page);
  void UploadPage(const Texture& page, Texture::Resident& copy);
  void ReleaseCopy(const Texture& page, Texture::Resident& copy);
  static bool Halves(const Texture& page);
  static Texture::Resident& CopyFor(const Texture& page, int mipLevel);
  static void SendStrips(const Texture& page, const Texture::Resident& resident, const Texture::Resident& old);
  static void ReadStripTops(const Texture& page);
  static int StripOf(const Texture& page, std::span<const Vertex> vertices, std::span<const uint32_t> corners);
  static size_t BytesOf(const Texture& texture);
  void Apply(const DrawList::State& state, const DrawList::State* previous, const Mat4& worldToClip);
  const LinkedProgram& Link(const Program& program);
  void DeleteReleased();

  static constexpr int kMipLevels = 3;

  unsigned vertexArray = 0;
  std::array<unsigned, 2> buffers{};  ///< Vertices and indices.
  std::map<const Program*, LinkedProgram> programs;
  std::array<std::array<unsigned, kMipLevels>, 2> samplers{};  ///< By whether they repeat, and by mip level.
  std::vector<const Texture*> residentPages;
  std::vector<Texture::Resident> released;
  std::vector<const Texture*> pagesInList;  ///< Those that the list being drawn draws from.
  std::vector<Vertex> vertices;             ///< The list's, with their places on pages moved to GL's copies.
  int64_t frame = 0;
};

}  // namespace tt
