# The text-key table and the translation catalogues.
kt_add_test(test_trtext SOURCES test_trtext.cpp LIBS kt_core RESOURCES)

# The generated table and catalogues match their data files (scripts/texts/), and the catalogues
# pass xmllint and lrelease without errors or unfinished messages.
if(Python3_EXECUTABLE)
  add_test(NAME trtext_catalogues
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/texts/generate.py --check)
  set_tests_properties(trtext_catalogues PROPERTIES TIMEOUT 120)
endif()
