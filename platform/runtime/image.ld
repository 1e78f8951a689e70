/* Lays an image out so that objcopy can turn it into a PE file: code and data on separate pages. */
ENTRY(ImageStart)
SECTIONS {
  image_base = .;
  . = 0x1000;
  .text : { *(.text .text.*) *(.plt .plt.* .iplt) }

  . = ALIGN(0x1000);
  .data : {
    *(.rodata .rodata.*)
    *(.got .got.plt .igot.plt)
    *(.data .data.*)
    . = ALIGN(8);
    constructors_begin = .;
    KEEP(*(SORT_BY_INIT_PRIORITY(.init_array.*) .init_array))
    constructors_end = .;
    *(.bss .bss.* COMMON)
  }

  . = ALIGN(0x1000);
  .rela : {
    relocations_begin = .;
    *(.rela.*)
    relocations_end = .;
  }

  /* One empty block, without which the loader takes the image for one that cannot move. */
  . = ALIGN(0x1000);
  .reloc : { LONG(0) LONG(12) LONG(0) }

  . = ALIGN(0x1000);
  .dynamic : { *(.dynamic) }
  .dynsym : { *(.dynsym) }
  .dynstr : { *(.dynstr) }
  .gnu.hash : { *(.gnu.hash) }
  /DISCARD/ : { *(.eh_frame .eh_frame_hdr .note.* .comment) }
}
