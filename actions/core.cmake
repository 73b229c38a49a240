# Image, live channel and player.
list(APPEND KT_ACTIONS_SOURCES
  ActionChannel.cpp ActionChannel.h
  ActionPlayer.cpp ActionPlayer.h
  ActionWriter.cpp ActionWriter.h
)
