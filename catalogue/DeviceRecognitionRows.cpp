// Image, voice, face, gesture and expression recognition rows. The pi_ labels are Chinese
// texts with no entry in the text-key table, so they read the same in every language.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/RowDef.h"

void BlockCatalogue::addAiBlocks()
{
    static const RowDef kRows[] = {
        {608, "r", "{k_image_reco} {k_port} %m.ports-2-11", {"2"}}, // advance_image_reco
        {609, "b", "{k_recognition} %n {k_is_image} %m.images", {"", "0"}}, // advance_image_reco_bool
        {610, "b", "{k_recognition} %n {k_is_image} %m.images_type %m.k_images_number", {"", "k_images_number", "0"}}, // advance_image_reco_item
        {611, "r", "{k_voice_reco}", {}}, // advance_voice_reco
        {612, "b", "{k_recognition} %n {k_is_voice} %m.voices", {"", "k_voice_advance"}}, // advance_voice_reco_bool
    };
    appendRows(kRows, 16);
}

void BlockCatalogue::addRecognitionBlocks()
{
    static const RowDef kRows[] = {
        {1105, "r", "{k_image_reco} {k_port} %m.ports-4", {"1"}}, // advance_image_reco_std
        {1106, "b", "{k_recognition} %n {k_is_image} %m.images_type %m.k_images_number", {"", "k_images_number", "0"}}, // advance_image_reco_item_std
        {2200, " ", "{人脸注册} {ID} %n {名称} %s {延时} %n {秒}", {"1", "user1", "3"}}, // pi_face_reg_strat
        {2201, " ", "{人脸识别开始} {延时} %n {秒}", {"3"}}, // pi_face_reco_strat
        {2202, "r", "{人脸识别结果}", {}}, // pi_face_reco_result
        {2203, " ", "{手势识别开始} {延时} %n {秒}", {"3"}}, // pi_gesture_reco_strat
        {2204, "r", "{手势识别结果}", {}}, // pi_gesture_reco_result
        {2205, "b", "{k_recognition} %n {为手势} %m.pi_gesture_type", {"", "k_pi_gesture_one"}}, // pi_gesture_item
        {2206, " ", "{表情识别开始} {延时} %n {秒}", {"3"}}, // pi_emotion_reco_strat
        {2207, "r", "{表情识别结果}", {}}, // pi_emotion_reco_result
        {2208, "b", "{k_recognition} %n {为表情} %m.pi_emotion_type", {"", "k_pi_emotion_angry"}}, // pi_emotion_item
        {2209, " ", "{关闭窗口}", {}}, // pi_close_window
    };
    appendRows(kRows, 17);
}
