/*
 * Edits the text held by the label, always at its end. Focus connects the input to the keyboard
 * and starts a routine that watches for touches elsewhere, and Unfocus takes both away. Typed text
 * and Backspace go through SetText, so the filter, the limit and the notice of change apply to
 * both.
 */
#include "engine/ui/text_input.h"

#include "engine/core/time.h"
#include "engine/device/keyboard.h"
#include "engine/device/touches.h"
#include "engine/render/draw_list.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"

namespace tt {

DEFINE_TYPE(TextInput);

namespace {

constexpr double kBlinkSeconds = 1;
/// The caret around the end of the baseline, in ems.
constexpr Rect kCaret{{0, -0.15f}, {0.07f, 0.85f}};

// Still names the last input after it loses focus, which does no harm because Unfocus then returns
// at once.
Ref<TextInput> typing;

}  // namespace

const std::string& TextInput::Text() const { return label->Text(); }

void TextInput::SetText(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [](char32_t c) { return c < U' ' || c == U'\x7F'; });
  if (characterLimit > 0 && std::ssize(characters) > characterLimit) characters.resize(characterLimit);
  // Comes before the early return, so that OnEnable, which sets the same text again, still puts
  // the placeholder right.
  if (placeholder) placeholder->SetActive(characters.empty());
  const std::string accepted = EncodeUtf8(characters);
  if (accepted == Text()) return;
  label->SetText(accepted);
  onValueChanged(accepted);
}

void TextInput::Focus() {
  if (focused || !interactable || !IsActive()) return;
  // Must come before the keyboard is asked for, as the other input's Unfocus turns it off.
  if (typing) typing->Unfocus();
  typing = this;
  focused = true;
  Keyboard::SetTextWanted(true);
  Keyboard::OnText().Add(this, &TextInput::OnText);
  Keyboard::OnKey().Add(this, &TextInput::OnKey);
  watching = StartRoutine(UnfocusOnTouchElsewhere());
}

void TextInput::Unfocus() {
  if (!std::exchange(focused, false)) return;
  watching.Stop();
  Keyboard::SetTextWanted(false);
  Keyboard::OnText().RemoveAll(this);
  Keyboard::OnKey().RemoveAll(this);
  // Listeners get a copy, which stays the same if one of them sets new text.
  if (label) onEndEdit(std::string(Text()));
}

Task TextInput::UnfocusOnTouchElsewhere() {
  // Touches that began in the frame of the focus itself are over as beginnings by the next one.
  co_await NextFrame();
  co_await Until([this] {
    return std::ranges::any_of(Touches::All(), [&](const Touch& touch) {
      return touch.phase == TouchPhase::Began && !rect().Area().Contains(ScreenToLocal(touch.position));
    });
  });
  Unfocus();
}

void TextInput::OnText(std::string_view typed) { SetText(Text() + std::string(typed)); }

void TextInput::OnKey(Key key) {
  if (key == Key::Enter || key == Key::Escape) return Unfocus();
  if (key != Key::Backspace || Text().empty()) return;
  // Decoded so that a whole character goes, not one byte of several.
  std::u32string characters = DecodeUtf8(Text());
  characters.pop_back();
  SetText(EncodeUtf8(characters));
}

void TextInput::Paint(DrawList& list, const Look& look) {
  if (!focused || std::fmod(Time::RealNow(), kBlinkSeconds) > kBlinkSeconds / 2) return;
  const TextLayout& layout = label->Layout();
  // The layout is measured from the bottom left corner, and the caret is drawn in the label's own
  // space, around its pivot.
  const Vec2 end = label->rect().Area().min + layout.end;
  list.AddRect(look.MatrixOf(label->node()), {end + kCaret.min * layout.fontSize, end + kCaret.max * layout.fontSize},
               label->color * look.tint);
}

}  // namespace tt
