# The opcode map, the code-identifier tables and the other static tables of the core.
target_sources(kt_core PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/OpcodeMap.cpp ${CMAKE_CURRENT_SOURCE_DIR}/OpcodeMap.h
  ${CMAKE_CURRENT_SOURCE_DIR}/CodeIdTables.cpp ${CMAKE_CURRENT_SOURCE_DIR}/CodeIdTables.h
  ${CMAKE_CURRENT_SOURCE_DIR}/StaticTables.cpp ${CMAKE_CURRENT_SOURCE_DIR}/StaticTables.h
)
target_sources(kt_core PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/PythonToCTokens.cpp ${CMAKE_CURRENT_SOURCE_DIR}/PythonToCTokens.h
)
