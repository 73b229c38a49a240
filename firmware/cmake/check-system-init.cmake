# Fails the build of an image whose SystemInit is missing or only weak: such an image would
# keep the boot loader's clock and vector table. Run with -DNM=<nm> -DIMAGE=<elf>.
execute_process(COMMAND ${NM} ${IMAGE} OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} ${IMAGE} failed")
endif()
if(NOT symbols MATCHES "[0-9a-f]+ T SystemInit\n")
  message(FATAL_ERROR "${IMAGE}: no strong SystemInit; the image would not set its clock and vector table")
endif()
