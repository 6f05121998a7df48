// The main window's image control: a label that shows a picture at its top
// left corner at the picture's natural size, in the rendering made for the
// display scale it is painted at (ui/scaled_image.h).
#pragma once

#include <QLabel>

#include "ui/scaled_image.h"

namespace lccalc {

class PictureLabel : public QLabel {
    Q_OBJECT

public:
    explicit PictureLabel(QWidget* parent = nullptr);

    // Shows the picture; pixmap() is its designed 1x image, so the label
    // measures and lays out as that image would.
    void SetPicture(const ScaledImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScaledImage picture_;
};

}  // namespace lccalc
