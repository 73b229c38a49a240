#pragma once
// The AI vision steps' parameter records, exchanged whole with their dialogs.

namespace flow {

// Card recognition into one of the ten integer variables.
struct AiCardParam
{
    int port = 2;
    int varIndex = 0;
};

// Face and learned-object recognition: mode 1 reads the item's number into an integer
// variable, mode 2 the confidence into a floating-point one (the dialog keeps varType = mode).
struct AiVisionParam
{
    int varType = 1;
    int mode = 1;
    int port = 2;
    int varIndex = 0;
};

struct AiLightParam
{
    int port = 2;
    // 1 off, 2 on.
    int status = 1;
};

} // namespace flow
