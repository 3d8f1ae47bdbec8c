#pragma once

#include <functional>

#include "engine/render/pixels.h"

namespace tt {

/// Makes a picture at half its size as it is decoded a band of rows at a time: each pixel the mean of four, then
/// sharpened a little, since GL's filtering between texels softens what is drawn from it. The result does not depend
/// on where the bands begin and end.
class Halver {
 public:
  /// `send(row, rows)` gets the halved rows from `row` on, top first, each as soon as the row below it is known.
  using Send = std::function<void(int row, const Pixels& rows)>;
  explicit Halver(Send send) : send(std::move(send)) {}

  /// The next band, below the last. Its sides must be even.
  void Add(const Pixels& band);
  /// Sends the last row.
  void Finish();

 private:
  void SendRows(int count, bool last);

  Send send;
  Pixels waiting;  ///< Halved and sharpened across, not yet down: the row before the first to send, and what follows.
  Pixels half, across, rows;  ///< Room to work in, kept from band to band.
  int sent = 0;               ///< The halved rows sent so far.
  bool started = false;
};

}  // namespace tt
