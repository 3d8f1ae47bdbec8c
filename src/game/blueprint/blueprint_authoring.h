#pragma once

// The developers' tool that turns rooms furnished by hand into the game's ready-made layouts. It keeps each room it
// takes as a raw layout in the data folder, under a name, photographs it, tries it on the room, and writes her own
// layouts, or the ready-made list and its layouts in the project's content, from them; it packs all it made into one
// archive to hand on. Its panel stands in the developers' yard and goes along from there to wherever the developer
// goes, her furnished home above all; anywhere else it removes itself at once, so no player ever meets it.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/tasks/task.h"
#include "game/blueprint/blueprint_module.h"

namespace tt {

class Button;
class CaptureCam;
class Image;
class Label;
class ScrollView;
class Template;
class TextInput;
class Test_BluePrint;

/// One raw layout of the authoring folder, as the tool lists it.
struct RawLayout {
  std::string bpName;
  std::string bpId;
};

/// A row of the panel: a raw layout's name (to edit), its id, its picture, and its five buttons: delete, try, keep the
/// room again under this name, photograph the view, photograph the whole room.
class Test_BP_Item : public Component {
 public:
  COMPONENT(Test_BP_Item, Component, nameInputField, idText, previewImg, delBtn, applyBtn, modifyBtn, captureBtn,
            captureFullSceneBtn)

  void Init(Test_BluePrint& panel);
  void SetData(const RawLayout& layout);
  /// Shows the picture in place of the one before, which is let go.
  void ShowPicture(TexturePtr picture);

  std::string bpName, bpId;
  Ref<TextInput> nameInputField;
  Ref<Label> idText;
  Ref<Image> previewImg;
  Ref<Button> delBtn, applyBtn, modifyBtn, captureBtn, captureFullSceneBtn;
  TexturePtr preTex2D;

 private:
  Ref<Test_BluePrint> panel;
};

class Test_BluePrint : public Component {
 public:
  COMPONENT(Test_BluePrint, Component, projectFolder, body, listView, itemTemplate, openBtn, closeBtn, createBtn,
            resolveBtn, shareBtn, cleanRoomBtn, switchPreCaptureBtn, reAnalysisBtn, capturePreTf, capturePreImg)
  METHODS(CreateBluePrint, ChangeBluePrintName, DelBluePrint, AnalysisAndSaveBluePrintDetail, ReAnalysislBlueprint,
          RefreshBluePrintView, CleanRoom, OpenClosePanel, ShareBluePrint, SwitchCapturePreScale, SwitchCapturePre,
          ApplyBluePrint, DoCapture, DoCaptureFullSCene)

  /// In the data folder.
  static constexpr std::string_view folderName = "blue print";
  static constexpr std::string_view kNamePrefix = "blueprint_";
  /// Her own layouts' summaries, in the data folder.
  static constexpr std::string_view bpDetail_FileName = "bluePrint_official.json";
  static constexpr std::string_view bpPreImgFolderName = "blueprintPreImg";
  static constexpr std::string_view kShareFolder = "bluePrintShareCache";

  static constexpr std::string_view kModifiedToast = "修改蓝图成功", kDeletedToast = "删除蓝图：",
                                    kVisitingToast = "在拜访好友，不允许应用蓝图",
                                    kNothingToShareToast = "没蓝图可分享", kExportedToast = "解析并存储蓝图数据完成",
                                    kRebuiltToast = "重新解析蓝图完成";

  /// The capture frame's three sizes.
  static constexpr float kCaptureScales[] = {1, 1.5f, 2.3f};
  static constexpr float kCaptureMargin = 10;

  /// How often the capture frame shows the room anew.
  static constexpr float kFrameRefreshSeconds = 0.5f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Whether the panel may run here: in the developers' own places, or anywhere once it came from one in this run.
  static bool MayRun();

  void OpenClosePanel(bool isOpen);
  /// Lists the raw layouts, each with an id that skips the ready-made ones, a row each.
  void RefreshBluePrintView();
  /// Keeps the room she is in, as last saved, under `fileName`, or under the next free "blueprint_NN".
  void CreateBluePrint(std::string fileName);
  /// Renames a raw layout; a name taken gets "_1", "_2"... A name that would leave the folder is refused.
  bool ChangeBluePrintName(std::string oldName, std::string newName);
  void DelBluePrint(std::string name);
  /// Puts a raw layout into the room she is in, writing the room's file, with no undo and no sweep.
  void ApplyBluePrint(std::string name);
  /// A picture of what the capture camera sees, kept as "blueprintPreImg/NAME.png" and shown on its row.
  void DoCapture(std::string name);
  /// The same of the whole width of the room.
  void DoCaptureFullSCene(std::string name);
  /// Shows or hides the capture frame, making the camera first.
  void SwitchCapturePre();
  /// The frame's sizes in turn: 1, 1.5 and 2.3.
  void SwitchCapturePreScale();
  /// Packs the raw layouts, her own, their list and their pictures into one archive, and hands it on.
  std::optional<std::filesystem::path> ShareBluePrint();
  /// Writes every raw layout as one of her own, with the list of their summaries, into the data folder.
  void AnalysisAndSaveBluePrintDetail();
  /// Writes every raw layout as a ready-made one, with the ready-made list, into `projectFolder`.
  void ReAnalysislBlueprint();
  /// Builds the furnished room she is in again from its first-visit records.
  void CleanRoom();

  /// "bp_" + n for each file in order, n skipping the ids taken.
  static std::vector<std::string> IdsFor(size_t files, const std::set<std::string>& taken);
  /// The first "blueprint_NN" from `nameNum` on that is not taken; `nameNum` is left at it.
  static std::string NextName(int& nameNum, const std::set<std::string>& taken);
  /// `wanted`, or `wanted` + "_k" for the first k that is free.
  static std::string FreeName(const std::string& wanted, const std::set<std::string>& taken);
  /// A plain file name: not empty, no separators, no "..", nothing the data folder would take for a path.
  static bool IsPlainName(std::string_view name);
  /// The share archive's name for a moment of local time: "bluePrint__yyyyMMdd_HHmmss".
  static std::string ShareArchiveName(std::string_view stamp);
  /// Where a raw layout's picture is kept.
  static std::string PictureFileOf(std::string_view name);

  /// The content folder of the layouts, such as the project's content/general/blueprint. Empty, the ready-made ones
  /// are not written: only a developer who names the folder rewrites the game's content.
  std::string projectFolder;
  std::vector<RawLayout> items;

  Ref<Node> body;
  Ref<ScrollView> listView;
  std::shared_ptr<Template> itemTemplate;
  /// The handle on the screen's edge that opens the panel; it slides up and down out of the way.
  Ref<Node> openBtn;
  Ref<Button> closeBtn, createBtn, resolveBtn, shareBtn, cleanRoomBtn, switchPreCaptureBtn, reAnalysisBtn;
  Ref<Node> capturePreTf;
  Ref<Image> capturePreImg;

  bool isCapturePreOpen = false;
  int capturePreScaleIndex = 0;

 private:
  static std::string FileOf(std::string_view name);
  std::set<std::string> Names() const;
  void RefreshRows();
  void OnDoneLoading();
  Ref<CaptureCam> CaptureCamera();
  void PlaceCaptureFrame();
  void KeepPicture(const std::string& name, TexturePtr picture);
  /// What the capture camera sees of the room alone.
  TexturePtr PictureOfRoom();
  static Task PictureOfWholeRoom(Ref<Test_BluePrint> self, std::string name);
  Ref<Test_BP_Item> RowOf(std::string_view name) const;

  int nameNum = 0;
  std::vector<Ref<Test_BP_Item>> rows;
  Ref<CaptureCam> captureCam;
  float frameSeconds = 0;
};

}  // namespace tt
