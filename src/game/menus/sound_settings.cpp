/*
 * Flips the two mute flags in the save data and keeps the check marks and the audio in step with
 * them; the panel saves them when it hides, so several taps cost one save.
 */
#include "game/menus/sound_settings.h"

#include "engine/storage/data_folder.h"
#include "engine/ui/button.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/save/my_data_info.h"
#include "game/core/save/save_manager.h"

namespace tt {

DEFINE_TYPE(UISettingAudio);

void UISettingAudio::InitAll() {
  Base::InitAll();
  // The flag comes as a member pointer, so that each tap looks it up in the DataInfo of that
  // moment.
  const auto connect = [this](std::string_view name, bool MyDataInfo::*isMute) {
    const Ref<Node> option = panelTf->FindDeep(name);
    option->FindDeep("toggle")->Require<Button>().onClick.Add(
        this, [this, isMute] { Toggle(SaveManager::DataInfo().*isMute); });
    return option->FindDeep("check");
  };
  musicCheck = connect("music", &MyDataInfo::isMusicMute);
  soundCheck = connect("sound", &MyDataInfo::isSoundMute);
  unsavedSign = panelTf->FindDeep("unsaved");
}

void UISettingAudio::OnShow(const Args& args) {
  Base::OnShow(args);
  ShowChecks();
  unsavedSign->SetActive(DataFolder::Get().IsSaveFailing());
}

void UISettingAudio::OnHide() {
  Base::OnHide();
  SaveManager::SaveMyDataInfo();
}

void UISettingAudio::Toggle(bool& isMute) {
  isMute = !isMute;
  ShowChecks();
  AudioManager::Instance().ApplyMuteSettings();
  PlayClickSound();
}

void UISettingAudio::ShowChecks() {
  // The flags store mute, so a check shows while its flag is false.
  musicCheck->SetActive(!SaveManager::DataInfo().isMusicMute);
  soundCheck->SetActive(!SaveManager::DataInfo().isSoundMute);
}

}  // namespace tt
