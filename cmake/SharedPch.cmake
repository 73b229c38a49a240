# One precompiled header of the Qt modules every library and test program includes, compiled
# once and read by all of them instead of each object parsing the same 100,000 lines of Qt
# again: on two cores that is a quarter of a fresh build.
#
# GCC only. A header GCC compiled is read by an object built with the same code-generation
# flags; the Qt module headers read no QT_<module>_LIB definition (QtTest's qtest.h does, so
# the test header stops short of it), so objects of libraries that link different Qt modules
# share one. Clang refuses a header compiled under other definitions, and the sanitizer build
# compiles without one. -Winvalid-pch makes a header an object cannot use show in the log.

option(KT_SHARED_PCH "Share one precompiled Qt header between the targets (GCC)" ON)
set(KT_PCH_ACTIVE OFF)
if(KT_SHARED_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(KT_PCH_ACTIVE ON)
endif()

set(KT_PCH_QT_HEADERS <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>)

# kt_pch_holder(<name> LIBS <targets...> HEADERS <headers...>): the target that compiles the
# header, with the flags of the directory it is declared in (objects of other optimisation or
# debug levels cannot read it). Programs read it too: Qt's -fPIC comes last in theirs.
function(kt_pch_holder name)
  cmake_parse_arguments(H "" "" "LIBS;HEADERS" ${ARGN})
  if(NOT KT_PCH_ACTIVE)
    return()
  endif()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(WRITE ${source}.new "// Compiles the shared precompiled header.\n")
  configure_file(${source}.new ${source} COPYONLY)
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${source})
  # The holder sees the Qt modules' include folders, options and definitions but none of their
  # QT_<module>_LIB names: GCC takes a header only into objects where every macro defined
  # while compiling it is defined too, and a library of QtCore alone has no QT_GUI_LIB.
  foreach(lib IN LISTS H_LIBS)
    target_include_directories(${name} SYSTEM PRIVATE
      $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_OPTIONS>)
  endforeach()
  get_target_property(definitions Qt5::Core INTERFACE_COMPILE_DEFINITIONS)
  list(FILTER definitions EXCLUDE REGEX "^QT_[A-Z]+_LIB$")
  target_compile_definitions(${name} PRIVATE ${definitions})
  target_precompile_headers(${name} PRIVATE ${H_HEADERS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()

# kt_pch_use(<target> <holder>): a target of C++ sources alone reads the holder's header; one
# with C or assembler sources would need a C header too, and keeps to its own includes.
function(kt_pch_use target holder)
  get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
  if(NOT KT_PCH_ACTIVE OR disabled)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(cxx OFF)
  foreach(s IN LISTS sources)
    if(s MATCHES "\\.cpp$")
      set(cxx ON)
    elseif(s MATCHES "\\.(c|S|s)$")
      return()
    endif()
  endforeach()
  if(cxx)
    target_precompile_headers(${target} REUSE_FROM ${holder})
  endif()
endfunction()

# Every C++ library of the tree outside the given folders reads the library holder's header,
# except those whose flags differ from the holder's (their own visibility, C sources).
function(kt_pch_libraries holder)
  cmake_parse_arguments(L "" "" "EXCEPT" ${ARGN})
  if(NOT KT_PCH_ACTIVE)
    return()
  endif()
  kt_pch_collect_dirs(${PROJECT_SOURCE_DIR} dirs)
  foreach(d IN LISTS dirs)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${d})
    set(skip OFF)
    foreach(except IN LISTS L_EXCEPT)
      if(rel STREQUAL except OR rel MATCHES "^${except}/")
        set(skip ON)
      endif()
    endforeach()
    if(skip)
      continue()
    endif()
    get_property(targets DIRECTORY ${d} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS targets)
      get_target_property(type ${t} TYPE)
      if(NOT type MATCHES "^(STATIC|SHARED|OBJECT|MODULE)_LIBRARY$" OR t STREQUAL holder)
        continue()
      endif()
      get_target_property(visibility ${t} CXX_VISIBILITY_PRESET)
      if(visibility)
        continue()
      endif()
      kt_pch_use(${t} ${holder})
    endforeach()
  endforeach()
endfunction()

function(kt_pch_collect_dirs dir out)
  set(result ${dir})
  get_property(subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(s IN LISTS subs)
    kt_pch_collect_dirs(${s} more)
    list(APPEND result ${more})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
