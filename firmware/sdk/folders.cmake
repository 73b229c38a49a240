# The SDK folders of the block IDE's build step and the runtime each links: only the
# controller types with the _r4 palette (16) program the zelrig API; every other folder
# runs the Volturn board library. Columns: folder, family, image suffix.
set(KV_SDK_FOLDERS
  "Nerivo3:volturn:bin"
  "Nerivo_Mini:volturn:bin"
  "Nerivo1:volturn:bin"
  "Nerivo5:volturn:bin"
  "Nerivo8:volturn:bin"
  "Pivo:volturn:bin"
  "Pivo_KA:volturn:bin"
  "Nerivo1753:volturn:tq1"
  "Nerivo4:zelrig:bin"
  "GD_7757:volturn:bin"
  "GD_7753:volturn:bin"
  "Vanta3:volturn:bin"
  "FW_7757:volturn:bin"
  "Nerivo7:volturn:bin"
)
