#include "base/recording_canvas.h"

#include <gtest/gtest.h>

using namespace waterway;

TEST(Canvas, UserScaleMapsTheCornersOntoTheInnerArea) {
  RecordingCanvas c(400, 200);
  c.SetUserScale(-1.5, 0.5, 2.5, -1.5);  // y grows upwards
  EXPECT_EQ(c.ToPixels(-1.5, 0.5), (CanvasPoint{0, 0}));
  EXPECT_EQ(c.ToPixels(2.5, -1.5), (CanvasPoint{400, 200}));
  EXPECT_EQ(c.ToPixels(0.5, -0.5), (CanvasPoint{200, 100}));
  EXPECT_DOUBLE_EQ(c.ScaleWidth(), 4.0);
  EXPECT_DOUBLE_EQ(c.ScaleHeight(), -2.0);
}

TEST(Canvas, TwipsAreFifteenToAPixel) {
  RecordingCanvas c(400, 210, 8);
  c.SetTwipUnit();
  EXPECT_EQ(c.ScaleHeight(), 3150);
  EXPECT_EQ(c.Left(), 120);
  EXPECT_EQ(c.ToPixels(150, 1575), (CanvasPoint{10, 105}));
  c.SetPixelUnit();
  EXPECT_EQ(c.Left(), 8);
}

TEST(Canvas, PointsAndLinesMoveTheCurrentPositionAndKeepThePen) {
  RecordingCanvas c(10, 10);
  c.SetForeColour(Rgb(128, 128, 128));
  c.SetDrawWidth(2);
  c.SetDrawStyle(DrawStyle::Dotted);
  c.Point(1, 2);
  c.LineTo(5, 6, Rgb(255, 0, 0));
  c.Line(0, 0, 3, 3);
  ASSERT_EQ(c.Ops.size(), 3u);
  EXPECT_EQ(c.Ops[1].From, (CanvasPoint{1, 2}));
  EXPECT_EQ(c.Ops[1].To, (CanvasPoint{5, 6}));
  EXPECT_EQ(c.Ops[1].Pen, (CanvasPen{Rgb(255, 0, 0), 2, DrawStyle::Dotted}));
  EXPECT_EQ(c.Ops[2].Pen.ForeColour, Rgb(128, 128, 128));  // the one-off colour did not stay
  EXPECT_EQ(c.Current(), (CanvasPoint{3, 3}));
}

TEST(Canvas, SelectingAFontGivesThePreviousBack) {
  RecordingCanvas c(10, 10);
  CanvasFont bold{"Times New Roman", 15, 5, 900, 700};
  EXPECT_EQ(c.SelectFont(bold), std::nullopt);
  c.SetCurrent(1, 1);
  c.Print("n");
  EXPECT_EQ(c.SelectFont(std::nullopt), bold);
  c.Print("m");
  ASSERT_EQ(c.Ops.size(), 2u);
  EXPECT_EQ(c.Ops[0].Font, bold);
  EXPECT_EQ(c.Ops[1].Font, std::nullopt);
  EXPECT_EQ(c.Ops[1].Text, "m");
}
