// replaced by the first dialog
