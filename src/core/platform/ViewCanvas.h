#pragma once
// A canvas that is a view onto a rectangle of another canvas: what is drawn
// on it lands inside that rectangle, in the other canvas's device pixels, so
// that a drawing written for a whole surface (the unit drawing, a fan chart)
// can be pasted onto a part of a page, and a sheet can go on drawing on the
// next page through the same canvas.
//
// Lines and points outside the rectangle are left out, as a picture pasted
// there would show them.
//
// The view keeps its own state (scale, pen, font, text position); it lends
// that state to the canvas below for each primitive and gives the canvas
// below its own state back afterwards.
#include "platform/Canvas.h"

namespace qo {

// A rectangle in a canvas's user units: top-left corner, width and height.
struct UserRect {
    double x = 0, y = 0, width = 0, height = 0;
};

class ViewCanvas : public Canvas {
public:
    // Clearing a pasted view leaves the canvas below as it is (a white
    // picture laid over the page with AND keeps the page); clearing a page
    // view clears the page.
    enum class ClearMode { KeepBelow, ClearBelow };

    // The view of rect of below, its scale in pixels until Scale is called.
    ViewCanvas(Canvas& below, const UserRect& rect, ClearMode clear);
    // The view of the whole of below.
    ViewCanvas(Canvas& below, ClearMode clear);

    // Goes on drawing on another canvas of the same device size (the next
    // page); the view's state stays.
    void Retarget(Canvas& below) { below_ = &below; }
    Canvas& Below() const { return *below_; }
    // The rightmost x, the leftmost x and the topmost y, in the user units
    // of the canvas below, at which the view has drawn so far (its left,
    // right and bottom edges when it has drawn nothing), so that a page can
    // set its texts clear of a pasted drawing, or over it.
    double DrawnRight() const { return BelowOfDeviceX(drawnRight_); }
    double DrawnLeft() const { return BelowOfDeviceX(drawnLeft_); }
    double DrawnTop() const { return BelowOfDeviceY(drawnTop_); }

protected:
    void DrawClear() override;
    void DrawLine(double x1, double y1, double x2, double y2, Colour colour) override;
    void DrawBox(double x1, double y1, double x2, double y2, Colour colour, BoxKind kind) override;
    void DrawCircle(double x, double y, double radius, Colour colour) override;
    void DrawPoint(double x, double y, Colour colour) override;
    void DrawText(double x, double y, const std::string& text) override;
    void DrawPicture(const std::string& picture, double x, double y, double width, double height) override;
    double DeviceTextWidth(const std::string& text) const override;
    double DeviceLineHeight() const override;

private:
    // The user point of the canvas below at a user point of the view.
    double BelowX(double x) const;
    double BelowY(double y) const;
    // The user point of the canvas below at a device point of the view.
    double BelowOfDeviceX(double x) const;
    double BelowOfDeviceY(double y) const;
    // Runs draw on the canvas below with the view's pen, fill, font and
    // colours, then gives the canvas below its own back.
    template <typename Draw> void OnBelow(Draw&& draw);
    // Marks the device box from (x1, y1) to (x2, y2) of the view as drawn at.
    void Reach(double x1, double y1, double x2, double y2);

    Canvas* below_;
    double deviceLeft_, deviceTop_; // the rectangle's corner in device pixels of the canvas below
    ClearMode clear_;
    double drawnRight_ = 0; // device pixels of the view
    double drawnLeft_;
    double drawnTop_;
};

} // namespace qo
