#include "blocks/BlockServices.h"

BlockServices &blockServices()
{
    static BlockServices services;
    return services;
}
