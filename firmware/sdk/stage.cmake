# Lays out one SDK folder of the block IDE's build step:
#   <SDK_DIR>/<FOLDER>/example/{user_main.c, build/gcc/Makefile, sdk/{include,lib*.a,startup,scripts}}
# Run with -DSDK_DIR -DFOLDER -DFAMILY (volturn|zelrig) -DSUFFIX -DFW_DIR -DLIBS (archives joined by "|",
# the one linked whole first).
string(REPLACE "|" ";" LIBS "${LIBS}")
set(example ${SDK_DIR}/${FOLDER}/example)
set(sdk ${example}/sdk)
file(MAKE_DIRECTORY ${example}/build/gcc/objects ${sdk}/include)
file(GLOB headers ${FW_DIR}/include/*.h)
file(COPY ${headers} DESTINATION ${sdk}/include)
file(COPY ${FW_DIR}/platform/startup.c ${FW_DIR}/platform/syscalls.c ${FW_DIR}/platform/kv_sections.ld
          ${FW_DIR}/platform/${FAMILY}.ld DESTINATION ${sdk})
file(COPY ${LIBS} DESTINATION ${sdk})
if(NOT EXISTS ${example}/user_main.c)
  file(WRITE ${example}/user_main.c "#include \"korvanite.h\"\n\nvoid user_main()\n{\n}\n")
endif()
set(KV_SDK_FAMILY ${FAMILY})
set(KV_SDK_SUFFIX ${SUFFIX})
set(KV_SDK_SCRIPT ${FAMILY}.ld)
list(GET LIBS 0 whole)
get_filename_component(whole ${whole} NAME)
set(KV_SDK_WHOLE "$(SDK)/${whole}")
set(KV_SDK_LIBS "")
list(SUBLIST LIBS 1 -1 rest)
foreach(lib ${rest})
  get_filename_component(name ${lib} NAME)
  string(APPEND KV_SDK_LIBS "$(SDK)/${name} ")
endforeach()
configure_file(${FW_DIR}/sdk/Makefile.in ${example}/build/gcc/Makefile @ONLY)
