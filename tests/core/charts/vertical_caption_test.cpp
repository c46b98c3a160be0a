/*
 * Checks the vertical "Manning's n" caption by drawing it on a recording canvas and reading back
 * the operations, so text, font and position can be compared exactly. The caption selects a font
 * of its own on a picture that the chart is later drawn on, so that font must not outlast the
 * caption.
 */
#include "charts/vertical_caption.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/recording_canvas.h"
#include "charts/vr_chart.h"

namespace waterway {
namespace {

const CanvasFont kCaptionFont{"Times New Roman", 15, 5, 900, 700};

TEST(VerticalCaption, UpwardsInTheCaptionFontAtTheLeftOffsetAndHalfHeight) {
  RecordingCanvas picVR(400, 210, 8);
  clsVWriting{}.VerticalWriting(picVR);
  EXPECT_EQ(VerticalCaptionFont(), kCaptionFont);
  ASSERT_EQ(picVR.Ops.size(), 1u);
  const CanvasOp& caption = picVR.Ops[0];
  EXPECT_EQ(caption.What, CanvasOp::Kind::Text);
  EXPECT_EQ(caption.Text, "Manning's n");
  EXPECT_EQ(caption.Font, kCaptionFont);
  // Left offset 8 px = 120 twips, plus 10 twips; half of 210 px = 1575 twips.
  EXPECT_EQ(caption.From, (CanvasPoint{130, 1575}));
  EXPECT_DOUBLE_EQ(caption.PixelFrom.X, 130.0 / 15);
  EXPECT_DOUBLE_EQ(caption.PixelFrom.Y, 105);
}

TEST(VerticalCaption, SelectsThePreviousFontBack) {
  const std::optional<CanvasFont> before[] = {std::nullopt, CanvasFont{"Arial", 12, 0, 0, 400}};
  for (const auto& font : before) {
    SCOPED_TRACE(font ? font->Face : "picture's own font");
    RecordingCanvas picVR(400, 210, 8);
    picVR.SelectFont(font);
    clsVWriting{}.VerticalWriting(picVR);
    EXPECT_EQ(picVR.Font(), font);
    // Font() only reports the selection; printing shows that later text really is drawn with the
    // font that was there before.
    picVR.Print("later");
    ASSERT_EQ(picVR.Ops.size(), 2u);
    EXPECT_EQ(picVR.Ops[1].Font, font);
  }
}

TEST(VerticalCaption, ChartDrawnAfterwardsKeepsThePicturesFont) {
  // The start-up order: the caption, then the chart on the same picture.
  RecordingCanvas picVR(400, 210, 8);
  clsVWriting{}.VerticalWriting(picVR);
  clsDrawGrid{}.DrawGridLines(picVR);
  int texts = 0;
  // Operation 0 is the caption, which does carry its own font, so the check starts after it.
  for (std::size_t i = 1; i < picVR.Ops.size(); ++i) {
    if (picVR.Ops[i].What != CanvasOp::Kind::Text) continue;
    ++texts;
    EXPECT_EQ(picVR.Ops[i].Font, std::nullopt) << picVR.Ops[i].Text;
  }
  // Without any chart text the loop above would pass having checked nothing.
  EXPECT_GT(texts, 0);
  EXPECT_EQ(picVR.Ops[0].Text, "Manning's n");
}

}  // namespace
}  // namespace waterway
