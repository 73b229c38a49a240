// Machine-learning and camera-vision rows (category 22, on no palette; reached by opcode).
// The labels are Chinese texts without a text-key entry, shown as written in every language.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/RowDef.h"

// Kept as saved projects know them: ml_save_image has one default for two slots and
// ml_recognize_qrcode one default and no slot; the block model ignores what has no slot.
void BlockCatalogue::addMachineLearningBlocks()
{
    static const RowDef kRows[] = {
        {2100, " ", "{采集手势} %m.gesture", {"k_gesture_scissors"}}, // ml_gesture_acquisition
        {2101, " ", "{训练}", {}}, // ml_gesture_train
        {2102, " ", "{验证}", {}}, // ml_gesture_verification
        {2103, " ", "{数字识别验证}", {}}, // ml_number_verification
        {2104, " ", "{汽车识别验证}", {}}, // ml_car_verification
        {2105, " ", "{设置相机IP} %s", {""}}, // ml_set_camera_ip
        {2106, " ", "{设置摄像头类型} %m.camera_type", {"k_camera_korvanite"}}, // ml_set_camera_type
        {2107, "r", "{初始化背景}", {}}, // ml_draw_backgroud_init
        {2108, " ", "{设置颜色} R %n G %n B %n", {"", "", ""}}, // ml_draw_set_color
        {2109, " ", "{设置线宽} %n", {"1"}}, // ml_draw_set_thickness
        {2110, " ", "{显示图像} %n", {""}}, // ml_draw_img_show
        {2111, " ", "{绘制圆} {图像} %n {圆心X} %n {圆心Y} %n {半径} %n", {"", "", "", "10"}}, // ml_draw_circle
        {2112, " ", "{分割矩形} {图像} %n {左上X} %n {左上Y} %n {宽度} %n {高度} %n {点1X} %n {点1Y} %n {点2X} %n {点2Y} %n", {"", "", "", "", "", "", "", "", ""}}, // ml_draw_clipline
        {2113, " ", "{绘制轮廓} {图像} %n {阈值X} %n {阈值Y} %n {精度} %n", {"", "", "", "1"}}, // ml_draw_drawContours
        {2114, " ", "{绘制椭圆} {图像} %n {圆心X} %n {圆心Y} %n {宽} %n {高} %n {椭圆旋转角度} %n {椭圆起始角度} %n {终止角度} %n", {"", "", "", "", "", "", "", ""}}, // ml_draw_ellipse
        {2115, " ", "{填充多边形} {图像} %n {点1X} %n {点1Y} %n {点2X} %n {点2Y} %n {点3X} %n {点3Y} %n", {"", "50", "0", "75", "50", "25", "50"}}, // ml_draw_fillConvexPoly
        {2116, " ", "{绘制直线} {图像} %n {起点X} %n {起点Y} %n {终点X} %n {终点Y} %n", {"", "0", "50", "50", "50"}}, // ml_draw_line
        {2117, " ", "{绘制折线} {图像} %n {点1X} %n {点1Y} %n {点2X} %n {点2Y} %n {点3X} %n {点3Y} %n", {"", "50", "0", "75", "50", "25", "50"}}, // ml_draw_polylines
        {2118, " ", "{绘制文字} {图像} %n {文字} %s {起点X} %n {起点Y} %n {字号} %n", {"", "ABC", "", "", "14"}}, // ml_draw_putText
        {2119, " ", "{绘制矩形} {图像} %n {左上点X} %n {左上点Y} %n {右下点X} %n {右下点Y} %n", {"", "0", "0", "50", "50"}}, // ml_draw_rectangle
        {2120, "r", "{加载图片} {文件路径} %s", {""}}, // ml_load_image
        {2121, " ", "{保存图像} %n {文件路径} %s", {""}}, // ml_save_image
        {2124, "r", "{从视频文件读取图像} {文件路径} %s {秒数} %n", {"", ""}}, // ml_read_image_from_video
        {2122, " ", "{创建窗口} {名称} %s {图像} %n", {"", ""}}, // ml_window_open
        {2123, " ", "{刷新窗口} {时间} %n ms", {"1"}}, // ml_window_refresh
        {2125, " ", "{皮肤检测}", {}}, // ml_skin_detect
        {2126, " ", "{识别二维码}", {""}}, // ml_recognize_qrcode
        {2127, " ", "{颜色过滤} %m.color_filter", {"k_color_filter_red"}}, // ml_color_show
        {2128, "r", "{获取宽度} {图像} %n", {""}}, // ml_img_get_size_W
        {2129, "r", "{获取高度} {图像} %n", {""}}, // ml_img_get_size_H
        {2130, "r", "{设置图像尺寸} {图像} %n {宽度} %n {高度} %n", {"", "", ""}}, // ml_img_set_size
        {2131, "r", "{拆分通道} {图像} %n {通道} %m.img_chn", {"", "k_img_chn_r"}}, // ml_img_split
        {2132, "r", "{合并通道} {图像}R %n {图像}G %n {图像}B %n", {"", "", ""}}, // ml_img_merge
        {2133, "r", "{图像扩边} {图像} %n {边框色} R %n G %n B %n", {"", "255", "255", "255"}}, // ml_img_make_border
        {2134, "r", "{图像加法} {图像} %n {图像} %n", {"", ""}}, // ml_img_add
        {2135, "r", "{图像减法} {图像} %n {图像} %n", {"", ""}}, // ml_img_subtract
        {2136, "r", "{图像混合} {图像}1 %n {权重}1 %n {图像}2 %n {权重}2 %n", {"", "0.5", "", "0.5"}}, // ml_img_add_weighted
        {2137, "r", "{图像位与} {图像}1 %n {图像}2 %n", {"", ""}}, // ml_img_bitwise_and
        {2138, "r", "{图像位或} {图像}1 %n {图像}2 %n", {"", ""}}, // ml_img_bitwise_or
        {2139, "r", "{图像位非} {图像} %n", {""}}, // ml_img_bitwise_not
        {2140, "r", "{图像位异或} {图像}1 %n {图像}2 %n", {"", ""}}, // ml_img_bitwise_xor
        {2141, "r", "{颜色空间转换} {图像} %n {转换方式} %m.color_space", {"", "COLOR_BGR2RGB"}}, // ml_img_convert_color
        {2142, "r", "{图像颜色过滤} {图像} %n {颜色} %m.img_color_filter", {"", "k_color_black"}}, // ml_img_filter_color
        {2144, " ", "{创建矩阵} {最小值} %n {最大值} %n {随机数数量} %n", {"-1", "1", "300"}}, // ml_fabrik_matrix
        {2145, " ", "{创建算法} {使用散布式矩阵} %m.yes_no", {"k_yes"}}, // ml_yData
        {2146, " ", "{显示矩阵}", {}}, // ml_pltSimulate
        {2147, " ", "{显示训练过程} {训练数量} %n {显示步长} %n {动态显示} %m.yes_no {颜色} %m.matrix_color {线宽} %n", {"3000", "30", "k_yes", "k_color_blue", "5"}}, // ml_output_matrix
    };
    appendRows(kRows, 22);
}
