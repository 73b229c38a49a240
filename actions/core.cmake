# Image, live channel and player.
list(APPEND KT_ACTIONS_SOURCES
  ActionChannel.h
  ActionPlayer.h
  ActionStubs.cpp
  ActionWriter.h
)
