#pragma once

#include <limits>
#include <map>
#include <memory>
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

  /// Returns the draw calls that it took.
  int Draw(const DrawList& list, const Pass& pass);
  void ClearWindow();
  /// Lets GL's threads start on what has been drawn so far, while more is drawn.
  void HandOver();
  /// Of a camera whose view is moving: the list of what lies in its view and just beyond it, in the direction that it
  /// moves, and the view. Marks the strips that the view is about to reach, and how soon. Call it after the camera's
  /// lists have been drawn.
  void LookAhead(const DrawList& list, const Rect& view);
  /// Of a camera whose view has just jumped, as at a place change or a cut: the list of what lies just beyond its view
  /// on either side. Call it before the camera's lists are drawn: the frame that draws them holds these strips too, so
  /// that the first steps of a pan from there find what comes into view already held.
  void LookAround(const DrawList& list);
  /// Once every camera has drawn, decodes some of the strips that the views are about to reach into GL's copies, at
  /// most kLookAheadBytes of them less what the frame decoded for what it drew, those nearest the view first, so that
  /// they need not all come in the frame that first draws them; GL's threads draw the frame meanwhile.
  void DecodeAhead();
  /// Lets go of pages that have not been drawn lately.
  void EndFrame();
  /// Lets go of every copy of a page that GL holds, and has GL give their memory back, so that what is drawn next makes
  /// its copies in the room that they leave rather than beside them.
  void ReleaseAllPages();
  void Finish();
  Pixels Read(const Texture& target);
  void Write(Texture& target, int x, int y, const Pixels& patch);
  /// Exchanges GL's pictures of two textures drawn into, of one size, so that each holds what the other held: no pixel
  /// is read or sent.
  void SwapPictures(Texture& a, Texture& b);
  /// What GL holds of pages, in bytes, mipmaps aside, with the room kept in its copies for strips to come.
  size_t PageBytes() const;
  /// Of the pages' strips decoded for GL in the latest frame, in bytes of the pages' own texels; and of those, what was
  /// decoded ahead of the view.
  size_t SentBytes() const { return sentBytesBefore; }
  size_t SentAheadBytes() const { return sentAheadBytesBefore; }
  /// Of the copies of pages made anew in the latest frame, the bytes of their textures: what GL cleared and the system
  /// faulted in for them.
  size_t MadeBytes() const { return madeBytesBefore; }

  /// The most of the pages' strips that a frame decodes ahead of the view: two strips of 128 rows across a page of
  /// 2048 texels, which decode in 2 to 4 ms, a quarter of a frame that stands still (measured in her home and the
  /// cat house). Coming in a few frames ahead, the strips that a pan brings into view no longer come all in the
  /// frame that first draws them, which took 50 to 480 ms.
  static constexpr size_t kLookAheadBytes = size_t{2} << 20;
  /// The room that a large halved copy made while the view stands keeps below its strips: the characters' skins show a
  /// new pose now and then as they stand, and one that found no room was decoded afresh whole, 40 to 50 MB of the
  /// pages' texels, in the frame that drew it: 100 to 140 ms in the dress-up store and the supermarket, with eight
  /// characters standing. Two strips of the skins' tallest, 544 rows, at half size.
  static constexpr size_t kStandingRoomBytes = size_t{2} << 20;

 private:
  struct LinkedProgram {
    unsigned name = 0;
    int worldToClip = -1;
    int time = -1;
    std::vector<int> values;  ///< In the order of DrawList::Values.
  };

  /// GL's copies of the pages that batches of several pages draw from, side by side in one texture, so that software
  /// GL samples one texture for each pixel and draws each such batch in one call. Made from those copies, inside GL,
  /// whenever it lacks one that it has room for.
  struct Sheet {
    struct Member {
      uint64_t copy = 0;               ///< The copy's serial.
      int scale = 1;                   ///< 2 for a copy at half the page's size.
      std::vector<glm::ivec2> strips;  ///< Where each strip of the page stands on the sheet; y is -1 where it does not.
      int64_t lastDrawn = 0;
    };
    struct Wanted {
      const Texture* page;
      Texture::Resident* copy;
      int wants;  ///< How often the latest list would have shared it.
      /// Whether the sheet may hold it: a page at its size only for a few of its strips.
      bool Fits() const;
    };
    std::vector<Member> members;
    std::vector<uint64_t> refused;  ///< The copies that it had no room for when it was made.
    glm::ivec2 size{0};
    unsigned name = 0;
    Member* Find(uint64_t copy);
  };

  /// A strip larger than the look-ahead's budget, decoded a part a frame ahead of the view across the page's whole
  /// width, at the size of each copy that wants it, until it is whole and can be given to GL at once.
  struct PartStrip;

  /// A strip of a copy that the view is about to reach, and how far beyond the view it lies.
  struct Reached {
    float reach;
    const Texture* page;
    Texture::Resident* copy;
    size_t strip;
  };

  Gpu();
  ~Gpu();
  void BindTarget(Texture* target, bool withStencil);
  void Bind(const Texture& texture, int mipLevel, size_t unit);
  void Upload(const Texture& texture, Texture::Resident& copy);
  void PreparePages(const DrawList& list);
  /// Readies GL's copies of the pages that a batch draws from, and adds each to `pages` once.
  void TakePagesOf(const DrawList::Batch& batch, std::vector<const Texture*>& pages);
  template <class F>
  void ForEachPaged(const DrawList& list, const DrawList::Batch& batch, F&& visit);
  template <class F>
  void ForEachStripFound(const DrawList& list, std::vector<const Texture*>& pages, F&& visit);
  void MarkStrips(const DrawList& list, const DrawList::Batch& batch);
  void RemapStrips(const DrawList& list, const DrawList::Batch& batch, bool onSheet);
  void PrepareSheet(const DrawList& list);
  void MakeSheet();
  void DrawPages(const DrawList& list, const DrawList::Batch& batch, bool onSheet, const Mat4& worldToClip);
  /// Plain's and Pages' batches are drawn with Untinted where they can be.
  static const Program* ProgramOf(const DrawList::Batch& batch);
  void DrawTriangles(uint32_t firstIndex, uint32_t count);
  void DropFromSheet(const Texture& page, const Texture::Resident& copy);
  size_t SheetBytes() const;
  /// `ahead` when the look-ahead makes the copy, in a frame that has the time and the memory for it.
  void UploadPage(const Texture& page, Texture::Resident& copy, bool ahead = false);
  int SpareRows(const Texture& page, const Texture::Resident& copy, bool withShare) const;
  static void EnsureStrips(const Texture& page, Texture::Resident& copy);
  static void WidenColumns(const Texture& page, std::pair<int, int>& columns, std::span<const Vertex> vertices,
                           std::span<const uint32_t> triangle);
  static int LeftInRoom(const Texture& page, const Texture::Resident& copy, size_t strip);
  /// `forTheFrame` when the frame needs the strips for what it draws.
  bool AddInRoom(const Texture& page, Texture::Resident& copy, std::span<const size_t> strips,
                 bool forTheFrame = false);
  int IdleStripFor(const Texture& page, const Texture::Resident& copy, int rows, std::span<const size_t> adding,
                   bool forTheFrame);
  void SendAhead(const Texture& page, Texture::Resident& copy, size_t& budget);
  /// Decodes the next part of a strip too large for the budget, within `budget` bytes of the page's texels; whether it
  /// is whole now.
  bool DecodePart(const Texture& page, const Texture::Resident& copy, size_t strip, size_t budget);
  void StartPart(const Texture& page, size_t strip);
  bool StillWanted(const PartStrip& part) const;
  void DropPartStrips();
  bool MayBeMadeAhead(const Texture::Resident& copy, size_t decoded, size_t budget) const;
  bool WaitsForMemory(const Texture& page, Texture::Resident& copy);
  size_t ReserveBytes() const;
  void LayOut(const Texture& page, const Texture::Resident& old, Texture::Resident& copy, bool withShare = true) const;
  static size_t TextureBytes(const Texture& page, const Texture::Resident& copy);
  static int MipLevels(const Texture& page, const Texture::Resident& copy);
  bool SendStrip(const Texture& page, Texture::Resident& copy, size_t strip, std::optional<std::string>& bytes);
  static void PlaceColumns(const Texture& page, Texture::Resident& copy);
  static std::pair<int, int> NeededColumns(const Texture::Resident& copy, size_t strip, int pageWidth);
  static std::pair<int, int> NeededColumns(std::pair<int, int> columns, int pageWidth);
  static bool HoldsColumns(const Texture::Resident& copy, size_t strip, int pageWidth);
  static bool HoldsColumns(const Texture::Resident& copy, size_t strip, int pageWidth, std::pair<int, int> columns);
  static bool HasRoomFor(const Texture::Resident& copy, size_t strip, int pageWidth);
  void ReleaseCopy(const Texture& page, Texture::Resident& copy);
  static int64_t LeastIdleDropped(const Texture& page);
  static bool IsLargeHalved(const Texture::Resident& copy);
  /// Whether a view has moved lately.
  bool Moving() const;
  static Texture::Resident& CopyFor(const Texture& page, int mipLevel);
  void SendStrips(const Texture& page, Texture::Resident& resident, const Texture::Resident& old);
  static int StripOf(const Texture& page, std::span<const Vertex> vertices, std::span<const uint32_t> corners);
  static size_t BytesOf(const Texture& texture);
  void Apply(const DrawList::State& state, const DrawList::State* previous, const Mat4& worldToClip);
  const LinkedProgram& Link(const Program& program);
  void DeleteReleased();
  void GiveBackDeleted();
  void TakeUpGlsBatchesWhereTheyWere();
  void TakeUpGlsBatches();

  static constexpr int kMipLevels = 3;

  unsigned vertexArray = 0;
  unsigned emptyArray = 0;  ///< Of no vertices, for a call that draws nothing.
  unsigned tinyTarget = 0;  ///< Of one pixel, for work that draws nothing of use (TakeUpGlsBatches).
  unsigned tinyFramebuffer = 0;
  std::array<unsigned, 2> buffers{};  ///< Vertices and indices.
  std::map<const Program*, LinkedProgram> programs;
  std::array<std::array<unsigned, kMipLevels>, 2> samplers{};  ///< By whether they repeat, and by mip level.
  std::vector<const Texture*> residentPages;
  std::vector<Texture::Resident> released;
  std::vector<const Texture*> pagesInList;  ///< Those that the list being drawn draws from.
  std::vector<Vertex> vertices;             ///< The list's, with their places on pages moved to GL's copies.
  /// For each triangle of the list drawn from a page, the strip that holds it, or -1: found once, used twice.
  std::vector<int> stripOfTriangle;
  Sheet sheet;
  /// Those decoded in parts: one at a time, and those whole until they are added.
  std::vector<std::unique_ptr<PartStrip>> partStrips;
  std::vector<Sheet::Wanted> wantedCopies;  ///< Room to work in, for PrepareSheet.
  std::vector<bool> batchOnSheet;           ///< For each batch of the list, whether it is drawn from the sheet.
  std::vector<const Texture*> pagesAhead;   ///< Those that the latest look-ahead drew from.
  std::vector<Reached> reached;             ///< Room to work in, for DecodeAhead.
  std::vector<size_t> stripsAhead;          ///< Room to work in, for DecodeAhead and SendAhead.
  std::vector<const Texture*> pagesAround;  ///< Those that this frame's look around a jumped view drew from.
  std::vector<size_t> stripsToAdd;          ///< Room to work in, for PreparePages and SendAhead.
  std::vector<int64_t> waitedDrawn;         ///< Room to work in, for SendAhead: when those strips were drawn before.
  Texture::Resident successorLayout;        ///< Room to work in, for WaitsForMemory.
  /// Room to work in, for AddInRoom: each strip added in the rows of an idle one, and that one.
  std::vector<std::pair<size_t, size_t>> replaced;
  /// Of the pages' strips decoded in this frame, and in the frame before, and of those what was decoded ahead.
  size_t sentBytes = 0, sentBytesBefore = 0;
  size_t sentAheadBytes = 0, sentAheadBytesBefore = 0;
  size_t madeBytes = 0, madeBytesBefore = 0;
  /// Whether GL must make the mipmaps of the copy being filled: a halved copy's strips make their own where they can.
  bool mipmapsByGl = false;
  bool remadeAhead = false;       ///< Whether a copy has been made again ahead of the view in this frame.
  bool waitingForMemory = false;  ///< Whether a copy waits, in this frame, for the memory made ready for it.
  /// What the largest copy that waits for memory in this frame would take of it, if any waits (WaitsForMemory).
  size_t reserveWanted = 0;
  /// What the frame last drew into, the screen (nullptr) or a picture, if it has drawn; whether it has drawn into more
  /// than one, and whether the frame before did.
  Texture* frameTarget = nullptr;
  bool drawnYet = false, severalTargetsNow = false, drawsSeveralTargets = false;
  /// The frame in which a jumped view was last looked around.
  int64_t lookedAround = std::numeric_limits<int64_t>::min() / 2;
  /// The frame in which a view last moved.
  int64_t lastLookAhead = std::numeric_limits<int64_t>::min() / 2;
  uint64_t copiesMade = 0;
  int64_t frame = 0;
  int drawCalls = 0;  ///< Of the list being drawn.
};

}  // namespace tt
