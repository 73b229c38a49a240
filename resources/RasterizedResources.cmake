# The one way both programs turn their SVG drawings into compiled-in PNG pictures.
#
#   kt_add_rasterized_resources(<target>
#     QRC <file.qrc>...
#     [DOUBLE_SIZE <regex>]
#     OUTPUT <variable>)
#
# Each resource list is read at configure time. An entry whose resource name says PNG but whose
# file is an SVG drawing,
#
#   <file alias="NAME.png">path/to/drawing.svg</file>
#
# is drawn into a PNG file at build time (a PNG decodes in a fraction of the time an SVG takes
# to draw). The resource lists are written again into the build folder with those files in place
# of the drawings, every other file by its full path; <variable> receives them, ready for
# qt5_add_resources. <target> is the custom target that draws the pictures: make the library
# holding the compiled resources depend on it.
#
# A picture is drawn at its own size (the width and height of its <svg> element). Pictures whose
# resource name matches DOUBLE_SIZE are drawn at twice the size they are shown: they are drawn
# twice, at half their size under their own name and at full size under the "@2x" name, which
# Qt takes on screens that scale by two. An entry may give the size it is shown at,
#
#   <file alias="NAME.png" size="40x40">path/to/drawing.svg</file>
#
# so that one drawing serves two programs that show it at different sizes; its "@2x" file, if
# DOUBLE_SIZE asks for one, is then twice that size. A drawing of another shape is scaled evenly
# until it covers that size, centred, and cut to it (the block IDE's 68 x 40 toolbar pictures in
# the flowchart IDE's 34-pixel strip).
#
# Paths in a resource list are relative to the list's own folder, as for rcc. A resource name
# listed twice (in one list or in two) stops the configuration: rcc would keep one of them
# without a word.

if(NOT TARGET kt_rasterize)
  add_executable(kt_rasterize ${CMAKE_CURRENT_LIST_DIR}/tools/rasterize.cpp)
  target_link_libraries(kt_rasterize PRIVATE Qt5::Gui Qt5::Svg)
endif()

function(kt_add_rasterized_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "DOUBLE_SIZE;OUTPUT" "QRC")
  if(NOT ARG_QRC OR NOT ARG_OUTPUT)
    message(FATAL_ERROR "kt_add_rasterized_resources: QRC and OUTPUT are required")
  endif()
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}.list)
  set(raster_dir ${CMAKE_CURRENT_BINARY_DIR}/raster)
  set(list_lines "")
  set(sources)
  set(outputs)
  set(built_files)
  set(seen_names)
  foreach(qrc IN LISTS ARG_QRC)
    get_filename_component(qrc ${qrc} ABSOLUTE)
    get_filename_component(qrc_dir ${qrc} DIRECTORY)
    get_filename_component(qrc_name ${qrc} NAME)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qrc})
    file(STRINGS ${qrc} qrc_lines ENCODING UTF-8)
    set(built "")
    foreach(line IN LISTS qrc_lines)
      if(line MATCHES "<file alias=\"([^\"]+)\"")
        set(name "${CMAKE_MATCH_1}")
        list(FIND seen_names "${name}" seen)
        if(NOT seen EQUAL -1)
          message(FATAL_ERROR "${qrc}: the resource ${name} is listed twice")
        endif()
        list(APPEND seen_names "${name}")
      endif()
      if(line MATCHES "^( *)<file alias=\"([^\"]+\\.png)\"( size=\"([0-9]+x[0-9]+)\")?>([^<]+\\.svg)</file>")
        set(indent "${CMAKE_MATCH_1}")
        set(alias "${CMAKE_MATCH_2}")
        set(size "${CMAKE_MATCH_4}")
        get_filename_component(svg "${CMAKE_MATCH_5}" ABSOLUTE BASE_DIR ${qrc_dir})
        set(png ${raster_dir}/${alias})
        list(APPEND sources ${svg})
        list(APPEND outputs ${png})
        string(APPEND built "${indent}<file alias=\"${alias}\">${png}</file>\n")
        set(fields "${svg}\t${png}")
        if(ARG_DOUBLE_SIZE AND alias MATCHES "${ARG_DOUBLE_SIZE}")
          string(REGEX REPLACE "\\.png$" "@2x.png" alias2x "${alias}")
          set(png2x ${raster_dir}/${alias2x})
          string(APPEND fields "\t${png2x}")
          list(APPEND outputs ${png2x})
          string(APPEND built "${indent}<file alias=\"${alias2x}\">${png2x}</file>\n")
        endif()
        if(size)
          string(APPEND fields "\t${size}")
        endif()
        string(APPEND list_lines "${fields}\n")
      elseif(line MATCHES "^( *)<file alias=\"([^\"]+)\">([^<]+)</file>")
        get_filename_component(path "${CMAKE_MATCH_3}" ABSOLUTE BASE_DIR ${qrc_dir})
        string(APPEND built "${CMAKE_MATCH_1}<file alias=\"${CMAKE_MATCH_2}\">${path}</file>\n")
      elseif(line MATCHES "^( *)<file>([^<]+)</file>")
        get_filename_component(path "${CMAKE_MATCH_2}" ABSOLUTE BASE_DIR ${qrc_dir})
        string(APPEND built "${CMAKE_MATCH_1}<file alias=\"${CMAKE_MATCH_2}\">${path}</file>\n")
      else()
        string(APPEND built "${line}\n")
      endif()
    endforeach()
    # Written through configure_file so that an unchanged list keeps its time stamp and rcc
    # does not run again.
    set(built_qrc ${CMAKE_CURRENT_BINARY_DIR}/${qrc_name})
    file(WRITE ${built_qrc}.new "${built}")
    configure_file(${built_qrc}.new ${built_qrc} COPYONLY)
    list(APPEND built_files ${built_qrc})
  endforeach()
  file(WRITE ${list_file}.new "${list_lines}")
  configure_file(${list_file}.new ${list_file} COPYONLY)
  if(outputs)
    # Leak reports of a sanitizer build would fail the step; the tool's leaks do not matter.
    add_custom_command(OUTPUT ${outputs}
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
              $<TARGET_FILE:kt_rasterize> ${list_file}
      DEPENDS kt_rasterize ${list_file} ${sources}
      COMMENT "Drawing the pictures of ${target} into PNG files"
      VERBATIM)
  endif()
  add_custom_target(${target} DEPENDS ${outputs})
  set(${ARG_OUTPUT} ${built_files} PARENT_SCOPE)
endfunction()
