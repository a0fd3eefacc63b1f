#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "gdi/types.h"

/// The drawing tools. They are values: a device context keeps a copy of what is selected into it.

enum PenStyle { PS_SOLID = 0, PS_DASH = 1, PS_NULL = 5 };

enum StockObject {
    WHITE_BRUSH = 0,
    LTGRAY_BRUSH = 1,
    GRAY_BRUSH = 2,
    DKGRAY_BRUSH = 3,
    BLACK_BRUSH = 4,
    HOLLOW_BRUSH = 5,
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8,
};

enum FontWeight { FW_DONTCARE = 0, FW_BOLD = 700 };

/// A picture made of pixels. Copies share them.
class CBitmap {
public:
    /// A pixel that lets through what lies below it.
    static constexpr COLORREF Transparent = 0xFFFFFFFF;

    /// The pixels run row by row from the top left. Throws std::invalid_argument unless there are
    /// width times height of them, and at least one.
    CBitmap(int width, int height, std::vector<COLORREF> pixels);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<COLORREF>& Pixels() const { return *m_pixels; }

    /// Whether the one is a copy of the other.
    bool operator==(const CBitmap&) const = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::shared_ptr<const std::vector<COLORREF>> m_pixels;
};

struct LOGPEN {
    PenStyle style = PS_SOLID;
    int width = 0;  ///< device units; up to 1 is a hairline
    COLORREF colour = RGB(0, 0, 0);

    bool operator==(const LOGPEN&) const = default;
};

struct LOGBRUSH {
    bool hollow = false;  ///< fills nothing
    COLORREF colour = RGB(255, 255, 255);
    std::shared_ptr<const CBitmap> pattern;  ///< tiled in place of the colour; may be null

    bool operator==(const LOGBRUSH&) const = default;
};

struct LOGFONT {
    int height = 0;      ///< of the cell in device units; negative: of the em; 0: the default
    int escapement = 0;  ///< tenths of a degree, counterclockwise
    int weight = FW_DONTCARE;
    bool italic = false;
    std::string faceName = "Arial";  ///< texts are measured as Arial whatever it says

    bool operator==(const LOGFONT&) const = default;
};

/// Holds one tool, or none before it is created and after it is deleted.
class CGdiObject {
public:
    using Tool = std::variant<std::monostate, LOGPEN, LOGBRUSH, LOGFONT>;

    /// Takes the pen or brush of that StockObject index, whatever class the holder is of. False,
    /// and no tool, for any other index.
    bool CreateStockObject(int index);

    void DeleteObject() { m_tool = std::monostate{}; }
    const Tool& GetTool() const { return m_tool; }

protected:
    Tool m_tool;
};

class CPen : public CGdiObject {
public:
    void CreatePen(PenStyle style, int width, COLORREF colour);
};

class CBrush : public CGdiObject {
public:
    void CreateSolidBrush(COLORREF colour);
    void CreatePatternBrush(const CBitmap& pattern);
};

class CFont : public CGdiObject {
public:
    void CreateFont(int height, int escapement, int weight, bool italic, std::string faceName);
};
