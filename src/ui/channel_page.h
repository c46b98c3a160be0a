#pragma once
// Page 2, "Dimension for Parabola Channel": permissible velocity, retardance,
// the VR chart and the sizing of the channel.

#include <QFrame>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "soils/soil_erodibility.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace waterway::ui {

class Dialogs;
class PictureBox;

class ChannelPage : public QFrame {
  Q_OBJECT

 public:
  // `peakFlowText` gives the peak flow of page 1 when OK sizes the channel.
  ChannelPage(QWidget* parent, Dialogs& dialogs, std::function<QString()> peakFlowText);
  ~ChannelPage() override;

  // Start-up drawing on the chart picture: the vertical caption first, the grid
  // and curves later.
  void VerticalWriting();
  void DrawGridLines();

  // The soil picked on page 0 selects its erodibility, as a click on the option
  // would, and locks or unlocks the options.
  void setSoilErodibility(waterway::SoilErodibility erodibility, bool locked);

  QPushButton* exitButton() const { return cmdExit_; }
  // Where the focus goes on entering the page, and the page's Tab order, Exit last.
  QWidget* firstInput() const;
  std::vector<QWidget*> tabOrder() const;
  // R (ft) of the last OK, when its solver found one.
  std::optional<float> hydraulicRadius() const { return hydraulicRadius_; }

 signals:
  void channelSized(bool finishEnabled);

 private:
  void UpdatePermissibleVelocity();
  void cboCover_Click();
  void cboTmpRet_Click();
  void cboRetardance_Click(int index);
  void ApplyVegetalRetardance();
  void ApplySeedingMixture();
  void selectVegetalCondition(int position);
  void setRetardanceMode(bool seedingMixtures);
  void cmdOK_Click();

  Dialogs& dialogs_;
  std::optional<float> hydraulicRadius_;
  std::function<QString()> peakFlowText_;

  QPushButton* cmdExit_ = nullptr;
  QComboBox* cboCover_ = nullptr;
  QLineEdit* txtChS_ = nullptr;
  std::array<QRadioButton*, 3> optSoils_{};
  QLineEdit* txtPV_ = nullptr;
  std::array<QRadioButton*, 2> optRet_{};
  QComboBox* cboTmpRet_ = nullptr;
  std::array<QComboBox*, 2> cboRetardance_{};
  QLabel* lblRate_ = nullptr;
  QLineEdit* txtRate_ = nullptr;
  QLineEdit* txtRetardance_ = nullptr;
  std::array<QLineEdit*, 4> txtResults_{};
  PictureBox* picVR_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  QLabel* Picture1_ = nullptr;
};

}  // namespace waterway::ui
