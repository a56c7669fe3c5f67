#pragma once
// Label and card products as the label designers' shared template files describe them: a sheet
// of paper with labels of one shape at positions given by one or more grids. Every length is in
// PostScript points (1/72 inch), measured from the paper's top-left corner.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

enum class LabelShape { Rectangle, Round, Ellipse, Cd };

// One grid of labels: nx columns and ny rows, the first label's corner at (x0, y0), the next
// column dx and the next row dy further on.
struct LabelLayout {
    int Nx = 1;
    int Ny = 1;
    double X0 = 0;
    double Y0 = 0;
    double Dx = 0;
    double Dy = 0;
};

// A guide drawn over a label in the designers (safe margin, fold lines and the like); the
// program shows them with the outlines. Coordinates are relative to the label's corner.
struct LabelMarkup {
    enum Kind { Margin, Line, Circle, Rect, Ellipse };
    Kind Type = Margin;
    double Size = 0;       // Margin: inset from the label's edge
    double X1 = 0, Y1 = 0; // Line: start; Circle: centre; Rect, Ellipse: corner
    double X2 = 0, Y2 = 0; // Line: end
    double W = 0, H = 0;   // Rect, Ellipse: size
    double Radius = 0;     // Circle: radius; Rect: corner radius
};

struct LabelFrame {
    LabelShape Shape = LabelShape::Rectangle;
    double Width = 0;        // outer size of the label (for round and CD labels, the diameter, or
    double Height = 0;       // the clipping width and height of a CD cut short)
    double CornerRadius = 0; // Rectangle
    double Radius = 0;       // Round and Cd: outer radius
    double Hole = 0;         // Cd: radius of the hole
    double WasteX = 0;       // how far a design may bleed past the label, each side
    double WasteY = 0;
    std::vector<LabelLayout> Layouts; // in file order
    std::vector<LabelMarkup> Markups;
};

struct LabelProduct {
    QString Brand;
    QString Part;
    QString Description;
    QString PaperId; // "A4", "US-Letter", ... or "Other" for a custom size
    QSizeF Paper;    // points; set from the paper sizes when PaperId names one
    QStringList Categories;
    QString EquivOf;    // the part of the same brand this product is an alias of
    QString SourceFile; // the file it came from, for messages
    std::vector<LabelFrame> Frames;

    // "Avery 5371"
    QString name() const { return Brand + u' ' + Part; }
    bool isAlias() const { return !EquivOf.isEmpty(); }
    // The first label's size (points); empty when the product has no label.
    QSizeF labelSize() const;
    int labelsPerSheet() const;
    // The rectangle of every label on the paper (points), in the order copies fill the sheet:
    // each layout in file order, in it left to right along a row, rows top to bottom.
    std::vector<QRectF> labelRects() const;
    // The frame every label of labelRects() belongs to, in the same order.
    std::vector<int> labelFrames() const;
};

constexpr double kPointsPerMm = 72.0 / 25.4;
