/*
 * Finds the call row that describes how a block is written in Python. A lookup tries three sources
 * in order: the rows held here, then a short list of ids that Python leaves out, then the C table.
 * Rows here therefore override C rows with the same id, and whatever neither list mentions is
 * answered as C has it.
 */
#include "codegen/PythonStatementRows.h"

#include "codegen/CStatementRows.h"

#include <QHash>

namespace code_gen {

namespace {

// Just the two colour rows use Val. Reporters among the image rows, such as getshape_x, use St
// because their calls end in a line break.
constexpr CallKind St = CallKind::Statement;
constexpr CallKind Val = CallKind::Value;

// C rows without a Python form.
const int kNoPythonForm[] = {
    139,  // action_stop_r5
};

// The library's image-processing calls all end in a line break, reporters included.
const CallRow kRows[] = {
    // colour sensor: the port passes as stored
    {{219, 1021}, 1, Val, "color_value", "0"},
    {{220, 1022}, 2, Val, "color_detected", "0 colornum:1"},

    // recognition and camera
    {{2100}, 1, St, "getGesture", "pos/gesture:0"},
    {{2101}, 0, St, "train", ""},
    {{2102}, 0, St, "frame", ""},
    {{2103}, 0, St, "numberShow", ""},
    {{2104}, 0, St, "carShow", ""},
    {{2105}, 1, St, "cameraIP", "quote:0"},
    {{2106}, 1, St, "cameraNum", "pos/camera_type:0"},

    // drawing
    {{2107}, 0, St, "draw_backgroud_init", ""},
    {{2108}, 3, St, "setcolor", "*"},
    {{2109}, 1, St, "setthickness", "*"},
    {{2110}, 1, St, "img_show", "*"},
    {{2111}, 4, St, "pt_draw_circle", "*"},
    {{2112}, 9, St, "pt_draw_clipline", "*"},
    {{2113}, 4, St, "pt_draw_drawContours", "*"},
    {{2114}, 8, St, "pt_draw_ellipse", "*"},
    {{2115}, 7, St, "pt_draw_fillConvexPoly", "*"},
    {{2116}, 5, St, "pt_draw_line", "*"},
    {{2117}, 7, St, "pt_draw_polylines", "*"},
    {{2118}, 5, St, "pt_draw_putText", "0 quote:1 2 3 4"},
    {{2119}, 5, St, "pt_draw_rectangle", "*"},

    // files and windows; saveimage takes the path first
    {{2120}, 1, St, "getimage", "quotepath:0"},
    {{2121}, 2, St, "saveimage", "quotepath:1 0"},
    {{2122}, 2, St, "openwindow", "quote:0 1"},
    {{2123}, 1, St, "refreshWindow", "*"},
    {{2124}, 2, St, "video_getimage", "quotepath:0 1"},

    // image processing
    {{2125}, 0, St, "skinFast", ""},
    {{2126}, 0, St, "qrcode", ""},
    {{2127}, 1, St, "colorShow", "pos/color_filter:0"},
    {{2128}, 1, St, "getshape_x", "*"},
    {{2129}, 1, St, "getshape_y", "*"},
    {{2130}, 3, St, "setshape", "*"},
    {{2131}, 2, St, "split", "0 pos/img_chn:1"},
    {{2132}, 3, St, "merge", "*"},
    {{2133}, 4, St, "copyMakeBorder", "*"},
    {{2134}, 2, St, "add", "*"},
    {{2135}, 2, St, "subtract", "*"},
    {{2136}, 4, St, "addWeighted", "*"},
    {{2137}, 2, St, "bitwise_and", "*"},
    {{2138}, 2, St, "bitwise_or", "*"},
    {{2139}, 1, St, "bitwise_not", "*"},
    {{2140}, 2, St, "bitwise_xor", "*"},
    {{2141}, 2, St, "tocolorspace", "0 pos/color_space:1"},
    {{2142}, 2, St, "inRangge", "0 pos/img_color_filter:1"},

    // matrix-learning demonstration
    {{2144}, 3, St, "fabrik_matrix", "*"},
    {{2145}, 1, St, "yData", "first/yes_no:0"},
    {{2146}, 0, St, "pltSimulate", ""},
    {{2147}, 5, St, "output_matrix", "0 1 first/yes_no:2 mcolor:3 4"},
};

}  // namespace

const CallRow *pythonStatementRow(int id)
{
    // Built on the first call and only read afterwards. The pointers lead into kRows, which lives
    // as long as the program, so callers never free a row.
    static const QHash<int, const CallRow *> byId = [] {
        QHash<int, const CallRow *> map;
        for (const CallRow &row : kRows) {
            for (int rowId : row.ids) {
                // Unfilled id slots hold 0, so {2100} adds one key while {219, 1021} adds two for
                // the same row.
                if (rowId != 0)
                    map.insert(rowId, &row);
            }
        }
        return map;
    }();
    // This must come before the C lookup: 219 has to yield the row here, which passes its port as
    // stored.
    if (const CallRow *row = byId.value(id, nullptr))
        return row;
    // Reached only for ids without a row above, so 139 ends in null instead of falling through to
    // its C row.
    for (int excluded : kNoPythonForm) {
        if (excluded == id)
            return nullptr;
    }
    // Null from the C table is passed on unchanged.
    return cStatementRow(id);
}

}  // namespace code_gen
